// error: compile: Undeclared identifier: 'inner' @ 11,15
function Outer: integer;
  function First: integer;
  var inner: integer;
  begin
    inner := 1;
    Result := inner;
  end;
  function Second: integer;
  begin
    Result := inner;
  end;
begin
  Result := First + Second;
end;

function Test: integer;
begin
  Result := Outer;
end;
