// error: compile: 'with' on a record is not supported; name its fields through the variable @ 10,8
type
  TPoint = record
    X, Y: double;
  end;

function Test: integer;
var p: TPoint;
begin
  with p do X := 1;
  Result := 0;
end;
