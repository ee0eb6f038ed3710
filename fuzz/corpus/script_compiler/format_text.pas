// expect: a=5 b=x c=1.50|1,234.50|007
function Test: string;
begin
  Result := Format('a=%d b=%s c=%.2f', [5, 'x', 1.5]) + '|' + FormatFloat(',0.00', 1234.5) + '|' + FormatFloat('000', 7);
end;
