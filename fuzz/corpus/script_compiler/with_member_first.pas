// expect: 99000|5|Ann|x7
// Inside with, the object's member wins over a local of the same name; other locals stay reachable.
function Test: string;
var Salary: integer; Name: string; a: array of integer;
begin
  Salary := 5;
  Name := 'x';
  SetLength(a, 2);
  with Person do
  begin
    Salary := 99000;
    Result := Name;
    a[1] := 7;
    Inc(a[1], 0);
  end;
  Result := FloatToStr(Person.Salary) + '|' + IntToStr(Salary) + '|' + Result + '|' + Name + IntToStr(a[1]);
end;
