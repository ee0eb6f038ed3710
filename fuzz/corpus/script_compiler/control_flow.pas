// expect: 55|45|ok|small|B|13
function Test: string;
var i, s, t: integer; w: string;
begin
  s := 0;
  for i := 1 to 10 do s := s + i;
  t := 0; i := 10;
  while i > 0 do begin Dec(i); if i = 5 then continue; t := t + i; if i = 0 then break; end;
  t := t + 5;
  repeat Inc(i) until i >= 3;
  if (s = 55) and not (t <> 45) then w := 'ok' else w := 'bad';
  Result := IntToStr(s) + '|' + IntToStr(t) + '|' + w + '|';
  case s of
    0..9: Result := Result + 'tiny';
    10, 55: Result := Result + 'small';
  else
    Result := Result + 'big';
  end;
  case 'b' of 'a': w := 'A'; 'b': w := 'B'; end;
  Result := Result + '|' + w + '|';
  s := 0;
  for i := 5 downto 1 do begin if i = 3 then continue; s := s + i; end;
  Result := Result + IntToStr(s + 1);
end;
