// expect: [0,2,5]|[2]|[0,5]|True|True|False|True|[0,1,2,3]|True|True
type
  TColor = (clRed, clGreen, clBlue, clGold, clGrey, clPink);
  TColors = set of TColor;

function Show(s: TColors): string;
var c: TColor;
begin
  Result := '';
  for c := Low(TColor) to High(TColor) do
    if c in s then
    begin
      if Result <> '' then Result := Result + ',';
      Result := Result + IntToStr(Ord(c));
    end;
  Result := '[' + Result + ']';
end;

function Text(b: boolean): string;
begin
  if b then Result := 'True' else Result := 'False';
end;

function Test: string;
var a, b: TColors;
begin
  a := [clRed, clBlue];
  b := [clBlue, clPink];
  Result := Show(a + b) + '|' + Show(a * b) + '|' + Show(a + b - [clBlue]);
  Result := Result + '|' + Text(a * b = [clBlue]) + '|' + Text([clRed] <= a) + '|' + Text(a <= b) + '|' + Text(a + b >= b);
  Include(a, clGreen);
  Include(a, clGold);
  Exclude(b, clPink);
  Exclude(b, clBlue);
  Result := Result + '|' + Show(a) + '|' + Text(b = []) + '|' + Text(a <> b);
end;
