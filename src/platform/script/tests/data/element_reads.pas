// expect: 7.5|3|e|1|9|F|T|T|3
type
  TRec = record
    A, B: double;
  end;

var
  g: array of TRec;
  fixed: array[1..3] of TRec;

// Moves the array's elements elsewhere while one of them is being read.
function Grow: integer;
begin
  SetLength(g, Length(g) + 1000);
  g[1].A := 7.5;
  Result := 1;
end;

function Test: string;
var l: array[0..2] of TRec; s: string; i, n: integer; v: variant; o: variant;
begin
  SetLength(g, 2);
  Result := FloatToStr(g[Grow].A);
  fixed[3].B := 3;
  i := 3;
  Result := Result + '|' + FloatToStr(fixed[i].B);
  s := 'abcde';
  Result := Result + '|' + s[i + 2];
  l[2].A := 1;
  Result := Result + '|' + FloatToStr(l[i - 1].A);
  Person[1] := 9;
  o := Person;
  Result := Result + '|' + IntToStr(o[1]);
  v := Null;
  if v > 1 then Result := Result + '|T' else Result := Result + '|F';
  if not (i > 5) and (s[1] = 'a') then Result := Result + '|T' else Result := Result + '|F';
  if (i = 0) or (fixed[i].B = 3) then Result := Result + '|T' else Result := Result + '|F';
  n := 0;
  repeat
    n := n + 1;
  until (n >= 3) or (g[n].A > 100);
  Result := Result + '|' + IntToStr(n);
end;
