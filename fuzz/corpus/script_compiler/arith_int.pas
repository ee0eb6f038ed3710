// expect: 17|3|2|-7|1|40|5
function Test: string;
var a, b: integer;
begin
  a := 17; b := 5;
  Result := IntToStr(a) + '|' + IntToStr(a div b) + '|' + IntToStr(a mod b) + '|' +
    IntToStr(-a div 2 + 1) + '|' + IntToStr(5 xor 4) + '|' + IntToStr(5 shl 3) + '|' + IntToStr(40 shr 3);
end;
