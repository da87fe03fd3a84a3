// What the jewellery shop gives the play flow both shops share: its boxes and HUD pictures, the advert wait, its commands and progress fields.
#pragma once
#include "play/PlayScene.h"

class JewelPlayShop {
public:
    static const PlayScene::Shop& shop();
};
