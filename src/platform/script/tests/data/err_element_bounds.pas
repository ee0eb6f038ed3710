// error: runtime: Array index out of bounds (4) @ 8,3
type TRec = record A: double; end;
var fixed: array[1..3] of TRec;
function Test: double;
var i: integer;
begin
  i := 4;
  Result := fixed[i].A;
end;
