// error: compile: Constant expression expected @ 2,41
function Scale(a: integer; b: integer = a): integer;
begin
  Result := a * b;
end;

function Test: integer;
begin
  Result := Scale(2);
end;
