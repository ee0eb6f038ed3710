// error: compile: Class declarations are not supported in scripts @ 4,12
type
  TColor = (clRed, clGreen);
  TThing = class
    Name: string;
  end;

function Test: integer;
begin
  Result := 0;
end;
