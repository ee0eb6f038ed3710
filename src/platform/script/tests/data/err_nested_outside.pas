// error: compile: Undeclared identifier: 'Helper' @ 13,13
function Outer: integer;
  function Helper: integer;
  begin
    Result := 1;
  end;
begin
  Result := Helper;
end;

function Test: integer;
begin
  Result := Helper;
end;
