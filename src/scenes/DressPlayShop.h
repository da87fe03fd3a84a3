// What the dress shop gives the play flow both shops share: its boxes and HUD pictures, the advert wait, its commands and progress fields.
#pragma once
#include "play/PlayScene.h"

class DressPlayShop {
public:
    static const PlayScene::Shop& shop();
};
