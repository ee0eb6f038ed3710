// error: compile: Left side cannot be assigned to @ 6,3
type
  TColor = (clRed, clGreen);
function Test: integer;
begin
  clRed := 1;
  Result := 0;
end;
