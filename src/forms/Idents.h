// The names that colour and character-set values take in stored designs.
#pragma once

#include "forms/Registry.h"

const TIdentList& ColorIdents();    // clBlack, clWhite, clBtnFace, ...
const TIdentList& CharsetIdents();  // ANSI_CHARSET, DEFAULT_CHARSET, ...
