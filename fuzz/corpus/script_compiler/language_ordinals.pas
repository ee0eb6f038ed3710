// expect: b|4|True|False|-2147483648|2147483647|255|0|44|65535|-1|4294967295|-128|2147483648|4|2147483647
// Succ and Pred; the integer types' Pascal ranges; the narrow types wrap when stored into, while
// Integer computes and stores in 64 bits as the scripts' variant engine did.
function Text(b: boolean): string;
begin
  if b then Result := 'True' else Result := 'False';
end;

function Test: string;
var b: byte; w: word; si: shortint; c: cardinal; i: integer;
begin
  Result := Succ('a') + '|' + IntToStr(Pred(5)) + '|' + Text(Succ(False)) + '|' + Text(Pred(True));
  Result := Result + '|' + IntToStr(Low(Integer)) + '|' + IntToStr(High(Integer)) + '|' + IntToStr(High(Byte));
  b := 255;
  Inc(b);
  Result := Result + '|' + IntToStr(b);
  b := 300;
  w := -1;
  si := 255;
  c := -1;
  Result := Result + '|' + IntToStr(b) + '|' + IntToStr(w) + '|' + IntToStr(si) + '|' + IntToStr(c);
  si := 127;
  Inc(si);
  i := High(Integer);
  Inc(i);
  Result := Result + '|' + IntToStr(si) + '|' + IntToStr(i) + '|' + IntToStr(Byte(260)) + '|' + IntToStr(MaxInt);
end;
