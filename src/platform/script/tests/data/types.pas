// expect: 2|0|3|true,false|4,4|1.5|copy 1 orig 9|6|5|8|red|12|2,20|4|17
type
  TColor = (clRed, clGreen, clBlue, clGold);
  TPriority = (prLow = 1, prHigh = 5);
  TAge = 0..120;
  TColors = set of TColor;
  TPoint = record
    X, Y: double;
  end;
  TAmount = currency;
  TTriple = array[1..3] of integer;
  TByColor = array[TColor] of integer;
  TPath = record
    Name: string;
    Points: array of TPoint;
    Steps: TTriple;
  end;

var
  Origin: TPoint;

function Move(p: TPoint; dx: double): TPoint;
begin
  p.X := p.X + dx;
  Result := p;
end;

procedure Shift(var p: TPoint);
begin
  p.Y := p.Y + 1;
end;

function Describe(c: TColor): string;
begin
  case c of
    clRed: Result := 'red';
    clGreen: Result := 'green';
  else
    Result := 'other';
  end;
end;

function Test: string;
type
  TLocal = (lcA, lcB, lcC);
var
  c: TColor;
  cs: TColors;
  a, b: TPoint;
  path: TPath;
  t: TTriple;
  byColor: TByColor;
  age: TAge;
  amt: TAmount;
  i, n: integer;
  pts: array of TPoint;
begin
  c := clBlue;
  Result := IntToStr(Ord(c));
  Result := Result + '|' + IntToStr(Low(TColor)) + '|' + IntToStr(High(TColor));
  cs := [clRed, clBlue];
  if (clBlue in cs) and not (clGreen in cs) then Result := Result + '|true,false';
  a.X := 1.5; a.Y := 3;
  Shift(a);
  b := Move(a, 2.5);
  Result := Result + '|' + FloatToStr(b.Y) + ',' + FloatToStr(b.X);
  Result := Result + '|' + FloatToStr(a.X);
  // Records are values: changing the copy leaves the original.
  Origin.X := 9;
  b := Origin;
  b.X := 1;
  Result := Result + '|copy ' + FloatToStr(b.X) + ' orig ' + FloatToStr(Origin.X);
  t[1] := 1; t[2] := 2; t[3] := 3;
  n := 0;
  for i := Low(TTriple) to High(TTriple) do n := n + t[i];
  Result := Result + '|' + IntToStr(n);
  Result := Result + '|' + IntToStr(prHigh);
  byColor[clGold] := 8;
  Result := Result + '|' + IntToStr(byColor[High(TColor)]);
  Result := Result + '|' + Describe(TColor(0));
  path.Name := 'p';
  SetLength(path.Points, 2);
  path.Points[1].X := 12;
  path.Steps[2] := 20;
  Result := Result + '|' + FloatToStr(path.Points[1].X + path.Points[0].Y);
  SetLength(pts, 3);
  pts[2].Y := 2;
  Result := Result + '|' + FloatToStr(pts[2].Y) + ',' + IntToStr(path.Steps[2]);
  age := 4;
  amt := 12.5;
  Result := Result + '|' + IntToStr(age) + '|' + IntToStr(Ord(lcC) + Trunc(amt) + 3);
end;
