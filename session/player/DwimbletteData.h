#pragma once
// The lead character's wardrobe record, held by the session hub. Its clothes lists and save form
// join this record as the wardrobe work lands.
class DwimbletteData {};
