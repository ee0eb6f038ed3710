// error: runtime: Cannot set event without an instance and a published property name @ 9,5
procedure Handler(Sender: TObject);
begin
end;

function Test: string;
begin
  with Person do
    Name := @Handler;
  Result := Person.Name;
end;
