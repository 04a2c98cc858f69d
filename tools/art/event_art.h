// The painters of the people the party meets and of the event pictures and animations of
// the dungeon's later halls, one function each; paintCharacterPortrait, paintEventPicture and
// paintEventAnimation call them by number.
#pragma once

#include "canvas.h"

Canvas paintHermit();             // "RC1.QXB" Ansgar, the hermit at the gate
Canvas paintDwarf();              // "RC2.QXB" Borin, who keeps the tunnels below it
Canvas paintMerchant();           // "RC3.QXB" Hagen, lost in the upper halls with his pack
Canvas paintKingsGhost();         // "RC4.QXB" the ghost of King Aldric
Canvas paintCaptiveSorceress();   // "RC5.QXB" Sigrun behind the shadows' bars
Canvas paintShadowLord();         // "RC6.QXB" Morgrath

Canvas paintTunnelGhost();        // "RE1.QXB" the miner's ghost in Borin's dark chamber
Canvas paintCrownOnPedestal();    // "RE3.QXB"
Canvas paintFallenAdventurer();   // "RE4.QXB"
Canvas paintCarvedMap();          // "RE5.QXB"
Canvas paintDragonHoard();        // "RE6.QXB"

Canvas paintChasmBridge();        // "RP1.QXP"
Canvas paintThroneHall();         // "RP2.QXP"
Canvas paintMorgrathRising();     // "RP3.QXP"
