// expect: caught: boom|finally|Division by zero|E:inner|re:inner
function Test: string;
var x, z: integer;
begin
  try
    raise Exception.Create('boom');
  except
    on E: Exception do Result := 'caught: ' + E.Message;
  end;
  try
    try
      x := 1;
    finally
      Result := Result + '|finally';
    end;
  except
    Result := Result + '|wrong';
  end;
  z := 0;
  try
    x := 10 div z;
  except
    Result := Result + '|' + ExceptionMessage;
  end;
  try
    try
      raise Exception.Create('inner');
    except
      on E: Exception do begin Result := Result + '|E:' + E.Message; raise; end;
    end;
  except
    on E2: Exception do Result := Result + '|re:' + E2.Message;
  end;
end;
