// expect: 15|6|24|3,2,1|inner|12|60|1
function SumTo(n: integer): integer;
var total: integer;
  procedure AddUp(k: integer);
  begin
    total := total + k;
  end;
var i: integer;
begin
  total := 0;
  for i := 1 to n do AddUp(i);
  Result := total;
end;

function Twice(x: integer): integer;
  function Inner: integer;
  begin
    Result := x * 2;
  end;
begin
  Result := Inner;
end;

// Two levels down, the innermost routine reaches the outermost argument.
function Scale(factor: integer): integer;
  function Middle(a: integer): integer;
    function Deepest: integer;
    begin
      Result := a * factor;
    end;
  begin
    Result := Deepest;
  end;
begin
  Result := Middle(4) + Middle(2);
end;

function Countdown(n: integer): string;
var s: string;
  procedure Step(k: integer);
  begin
    if k = 0 then Exit;
    if s <> '' then s := s + ',';
    s := s + IntToStr(k);
    Step(k - 1);
  end;
begin
  s := '';
  Step(n);
  Result := s;
end;

// A nested routine shadows a script routine of the same name inside its enclosing routine.
function Which: string;
begin
  Result := 'outer';
end;

function UsesInner: string;
  function Which: string;
  begin
    Result := 'inner';
  end;
begin
  Result := Which;
end;

// Siblings call each other; the later one sets the enclosing function's result by its name.
function Siblings(n: integer): integer;
  function Half(k: integer): integer;
  begin
    Result := k div 2;
  end;
  procedure Store;
  begin
    Siblings := Half(n) * 2;
  end;
begin
  Store;
end;

// Each level of a recursive routine sees its own locals from its nested routine.
function Tree(depth: integer): integer;
var mine: integer;
  function Own: integer;
  begin
    Result := mine;
  end;
begin
  mine := depth * 10;
  if depth > 1 then Result := Tree(depth - 1) + Own else Result := Own;
end;

function ByRef: integer;
var v: integer;
  procedure Bump(var x: integer);
  begin
    x := x + 1;
  end;
begin
  v := 0;
  Bump(v);
  Result := v;
end;

function Test: string;
begin
  Result := IntToStr(SumTo(5)) + '|' + IntToStr(Twice(3)) + '|' + IntToStr(Scale(4)) + '|' + Countdown(3) + '|' +
    UsesInner + '|' + IntToStr(Siblings(13)) + '|' + IntToStr(Tree(3) - Tree(0) + Tree(0)) + '|' + IntToStr(ByRef);
end;
