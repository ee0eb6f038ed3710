// error: compile: Procedural types are not supported in scripts @ 3,15
type
  TCallback = procedure(aValue: integer);

function Test: integer;
begin
  Result := 0;
end;
