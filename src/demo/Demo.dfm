object Form1: TForm1
  Left = 194
  Top = 118
  BorderIcons = []
  BorderStyle = bsNone
  Caption = 'Bar'
  ClientHeight = 214
  ClientWidth = 288
  Color = clBlack
  Font.Charset = DEFAULT_CHARSET
  Font.Color = clWindowText
  Font.Height = -13
  Font.Name = 'MS Sans Serif'
  Font.Style = []
  PopupMenu = PopupMenu1
  OnPaint = FormPaint
  OnShow = FormShow
  PixelsPerInch = 120
  TextHeight = 16
  object Button1: TButton
    Left = 8
    Top = 72
    Width = 33
    Height = 25
    Caption = 'Buy'
    TabOrder = 0
    OnClick = Button1Click
  end
  object Button2: TButton
    Left = 8
    Top = 8
    Width = 57
    Height = 25
    Caption = 'Monitor'
    TabOrder = 1
    OnClick = Button2Click
  end
  object Button3: TButton
    Left = 8
    Top = 40
    Width = 57
    Height = 25
    Caption = 'Options'
    TabOrder = 2
    OnClick = Button3Click
  end
  object Slidock1: TSlidock
    AutoHide = True
    CloseSpeed = 10
    Delta = 2
    Height = 50
    HeightOnDesktop = 160
    Moveable = True
    OpenDelay = 0
    OpenSpeed = 14
    ScreenSide = ssRight
    Width = 50
    WidthOnDesktop = 80
    OnOpened = Slidock1Opened
    OnClosed = Slidock1Closed
    OnStateChanged = Slidock1StateChanged
  end
  object PopupMenu1: TPopupMenu
    object Exit1: TMenuItem
      Caption = 'Exit'
      OnClick = Exit1Click
    end
  end
end
