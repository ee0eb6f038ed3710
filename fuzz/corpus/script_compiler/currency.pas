// expect: 0.0312|0.0938|12|1.05
function Test: string;
var c1, c2, c3, c4: currency;
begin
  c1 := 0.03125; c2 := 0.09375; c3 := 12; c4 := 0.35 * 3;
  Result := CurrToStr(c1) + '|' + CurrToStr(c2) + '|' + CurrToStr(c3) + '|' + CurrToStr(c4);
end;
