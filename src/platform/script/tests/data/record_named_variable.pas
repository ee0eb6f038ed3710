// expect: 9
type
  TBox = packed record
    Record: integer;
    Inner: record Extra: integer; end;
  end;

var Record: integer;

function Twice(x: integer): integer;
  function Inner(y: integer): integer;
  begin
    Result := y * 2;
  end;
begin
  Result := Inner(x);
end;

function Test: integer;
var b: TBox;
begin
  Record := 3;
  b.Record := 2;
  Result := Twice(Record) + 1 + b.Record;
end;
