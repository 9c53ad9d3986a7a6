object Form3: TForm3
  Left = 314
  Top = 144
  Width = 498
  Height = 333
  Caption = 'Options'
  Color = clBtnFace
  Font.Charset = DEFAULT_CHARSET
  Font.Color = clWindowText
  Font.Height = -13
  Font.Name = 'MS Sans Serif'
  Font.Style = []
  Scaled = False
  object CheckBox1: TCheckBox
    Left = 160
    Top = 272
    Width = 81
    Height = 17
    Caption = 'AutoHide'
    Checked = True
    TabOrder = 0
    OnClick = CheckBox1Click
  end
  object Label10: TLabel
    Left = 8
    Top = 0
    Width = 473
    Height = 16
    Caption = ''
  end
  object GroupBox2: TGroupBox
    Left = 8
    Top = 16
    Width = 473
    Height = 241
    Caption = 'Parametrs'
    TabOrder = 1
    object Label3: TLabel
      Left = 88
      Top = 16
      Width = 32
      Height = 16
      Caption = 'Delta'
    end
    object Label4: TLabel
      Left = 32
      Top = 72
      Width = 39
      Height = 16
      Caption = 'Height'
    end
    object Label5: TLabel
      Left = 152
      Top = 72
      Width = 34
      Height = 16
      Caption = 'Width'
    end
    object Label6: TLabel
      Left = 8
      Top = 136
      Width = 111
      Height = 16
      Caption = 'Height on Desktop'
    end
    object Label7: TLabel
      Left = 128
      Top = 136
      Width = 106
      Height = 16
      Caption = 'Width on Desktop'
    end
    object Button1: TButton
      Left = 192
      Top = 200
      Width = 75
      Height = 25
      Caption = 'Apply'
      Default = True
      TabOrder = 0
      OnClick = Button1Click
    end
    object SpinEdit3: TSpinEdit
      Left = 56
      Top = 40
      Width = 121
      Height = 26
      MaxValue = 200
      MinValue = 2
      TabOrder = 1
      Value = 2
    end
    object SpinEdit4: TSpinEdit
      Left = 16
      Top = 96
      Width = 89
      Height = 26
      MaxValue = 400
      MinValue = 20
      TabOrder = 2
      Value = 50
    end
    object SpinEdit5: TSpinEdit
      Left = 136
      Top = 96
      Width = 81
      Height = 26
      MaxValue = 400
      MinValue = 20
      TabOrder = 3
      Value = 50
    end
    object SpinEdit6: TSpinEdit
      Left = 16
      Top = 160
      Width = 89
      Height = 26
      MaxValue = 500
      MinValue = 20
      TabOrder = 4
      Value = 160
    end
    object SpinEdit7: TSpinEdit
      Left = 136
      Top = 160
      Width = 81
      Height = 26
      MaxValue = 500
      MinValue = 20
      TabOrder = 5
      Value = 80
    end
    object Label8: TLabel
      Left = 276
      Top = 204
      Width = 97
      Height = 16
      Caption = 'Open delay, ms'
    end
    object SpinEdit8: TSpinEdit
      Left = 376
      Top = 200
      Width = 81
      Height = 26
      MaxValue = 2000
      MinValue = 0
      TabOrder = 7
      Value = 0
    end
    object Label9: TLabel
      Left = 8
      Top = 204
      Width = 65
      Height = 16
      Caption = 'Reveal key'
    end
    object Edit1: TEdit
      Left = 80
      Top = 200
      Width = 104
      Height = 24
      TabOrder = 8
      Text = 'Win+Shift+B'
    end
    object GroupBox1: TGroupBox
      Left = 256
      Top = 32
      Width = 209
      Height = 145
      Caption = 'Speed (1-Low)'
      TabOrder = 6
      object Label1: TLabel
        Left = 88
        Top = 24
        Width = 33
        Height = 16
        Caption = 'Open'
      end
      object Label2: TLabel
        Left = 88
        Top = 80
        Width = 35
        Height = 16
        Caption = 'Close'
      end
      object SpinEdit1: TSpinEdit
        Left = 48
        Top = 48
        Width = 121
        Height = 26
        MaxValue = 100
        MinValue = 2
        TabOrder = 0
        Value = 14
      end
      object SpinEdit2: TSpinEdit
        Left = 48
        Top = 104
        Width = 121
        Height = 26
        MaxValue = 100
        MinValue = 2
        TabOrder = 1
        Value = 10
      end
    end
  end
  object CheckBox2: TCheckBox
    Left = 280
    Top = 272
    Width = 97
    Height = 17
    Caption = 'Moveable'
    Checked = True
    TabOrder = 2
    OnClick = CheckBox2Click
  end
end
