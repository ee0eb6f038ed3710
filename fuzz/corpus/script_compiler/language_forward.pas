// expect: 10|odd|3
// Routines declared forward, at the script's level and inside a routine; the body may repeat
// the header or leave it out.
function IsEven(n: integer): boolean; forward;

function IsOdd(n: integer): boolean;
begin
  if n = 0 then Result := False else Result := IsEven(n - 1);
end;

function IsEven(n: integer): boolean;
begin
  if n = 0 then Result := True else Result := IsOdd(n - 1);
end;

function Twice(a: integer): integer; forward;

function Twice;
begin
  Result := a * 2;
end;

function Test: string;
  procedure Later(var x: integer); forward;
  procedure First(var x: integer);
  begin
    Later(x);
  end;
  procedure Later(var x: integer);
  begin
    x := x + 3;
  end;
var v: integer;
begin
  v := 0;
  First(v);
  Result := IntToStr(Twice(5)) + '|';
  if IsOdd(7) then Result := Result + 'odd' else Result := Result + 'even';
  Result := Result + '|' + IntToStr(v);
end;
