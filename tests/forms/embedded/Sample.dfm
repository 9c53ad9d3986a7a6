object Sample: TSampleForm
  Left = 30
  Top = 40
  Caption = 'Sample'
  Scaled = False
  object Button1: TButton
    Left = 5
    Top = 6
    Caption = 'Embedded'
  end
end
