// expect: employee Zed|Acme|person|True|False|TEmployee|person x
function Test: string;
var e: TEmployee; p: TPerson;
begin
  e := TEmployee.Create('Zed');
  p := TPerson.Create;
  p.Name := 'x';
  Result := e.Describe + '|' + e.Employer + '|' + TEmployee.Kind + '|' + BoolToText(e is TPerson) + '|' + BoolToText(p is TEmployee) + '|' + e.ClassName + '|' + p.Describe;
  e.Free;
  p.Free;
end;

function BoolToText(b: boolean): string;
begin
  if b then Result := 'True' else Result := 'False';
end;
