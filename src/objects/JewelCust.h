// The record of one jewellery customer: the shared part, her state and the jewellery shop's own fields.
#pragma once
#include <memory>

#include "objects/CustRecord.h"
#include "objects/JewelState.h"

class itemjewels;
namespace plat {
class Quad;
class Image;
}  // namespace plat

struct JewelCust : CustRecord {
    JewelState State = JewelState::None;
    JewelState readingState = JewelState::None;  // the state to return to after the coffee
    int times1 = 0;                              // `times` kept during the coffee
    int jeweltype = 0;                           // kind 1..5 of the piece wished
    std::shared_ptr<itemjewels> jewelname;       // the showcase piece wished
    std::shared_ptr<itemjewels> jewelImage;      // the wish's picture in the bubble
    std::shared_ptr<itemjewels> jewelItem;       // the piece dropped on the customer
    int totalOrder = 0;                          // 2 while a second wish may come, then 1
    int sitPoint = 0;                            // index of the chair node in the node list
    std::shared_ptr<plat::Quad> quadName;        // invisible drop zone
    std::shared_ptr<items> cashOnPopup;          // cash icon in the bubble
    std::shared_ptr<plat::Image> packName;       // jewel box shown while seated
};
