// error: compile: Record TPoint has no field 'Z' @ 11,5
type
  TPoint = record
    X, Y: double;
  end;

function Test: integer;
var p: TPoint;
begin
  p.X := 1;
  p.Z := 2;
  Result := 0;
end;
