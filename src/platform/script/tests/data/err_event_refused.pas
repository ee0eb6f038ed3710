// error: runtime: Cannot set event without an instance and a published property name @ 9,3
procedure Handler(Sender: TObject);
begin
end;

function Test: integer;
var h: variant;
begin
  h := @Handler;
  Result := 0;
end;
