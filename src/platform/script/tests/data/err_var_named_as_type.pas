// error: compile: Identifier redeclared: 'TBox' @ 6,3
function Test: integer;
type
  TBox = record Size: integer; end;
var
  TBox: integer;
begin
  Result := 0;
end;
