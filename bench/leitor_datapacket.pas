{ A generic reader of XML datapackets, the reference for loading project files:
  Free Pascal's TBufDataset loads the file given as the first argument with its XML
  datapacket reader, then every field of the first 36 rows is read as text.
  Prints the rows read, the fields and the characters seen. }
program leitor_datapacket;

{$mode objfpc}{$H+}

uses
  SysUtils, DB, BufDataset, XMLDatapacketReader;

var
  Tabela: TBufDataset;
  Campo, Linhas: Integer;
  Caracteres: Int64;
begin
  Tabela := TBufDataset.Create(nil);
  try
    Tabela.LoadFromFile(ParamStr(1), dfXML);
    Linhas := 0;
    Caracteres := 0;
    Tabela.First;
    while (not Tabela.EOF) and (Linhas < 36) do
    begin
      for Campo := 0 to Tabela.Fields.Count - 1 do
        Inc(Caracteres, Length(Tabela.Fields[Campo].AsString));
      Inc(Linhas);
      Tabela.Next;
    end;
    WriteLn(Linhas, ' ', Tabela.Fields.Count, ' ', Caracteres);
  finally
    Tabela.Free;
  end;
end.
