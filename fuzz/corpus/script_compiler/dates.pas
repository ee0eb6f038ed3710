// expect: 2024|2|29|31|2025-02-28
function Test: string;
var d: TDateTime; y, m, dd: word;
begin
  d := EncodeDate(2024, 2, 29);
  DecodeDate(d, y, m, dd);
  Result := IntToStr(y) + '|' + IntToStr(m) + '|' + IntToStr(dd) + '|' + IntToStr(DaysInAMonth(2024, 1)) + '|' + FormatDateTime('yyyy-mm-dd', IncMonth(d, 12));
end;
