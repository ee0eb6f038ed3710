// expect: 3 6
var a: array of array of integer;

// Moves the outer array's elements elsewhere while an element of it is being addressed.
function Grow: integer;
begin
  SetLength(a, Length(a) + 1000);
  Result := 0;
end;

function Test: string;
begin
  SetLength(a, 1);
  SetLength(a[0], 1);
  a[0, Grow] := 5;
  Inc(a[0, Grow]);
  SetLength(a[0], Grow + 3);
  Result := IntToStr(Length(a[0])) + ' ' + IntToStr(a[0][0]);
end;
