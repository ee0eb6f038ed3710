// error: compile: Variant records are not supported in scripts @ 5,5
type
  TShape = record
    Kind: integer;
    case integer of
      0: (Radius: double);
  end;

function Test: integer;
begin
  Result := 0;
end;
