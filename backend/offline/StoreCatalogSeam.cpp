/*
 * Holds the single seam of the process in a function-local static, built empty on first use and
 * shared by every caller.
 */
#include "backend/offline/StoreCatalogSeam.h"

namespace Harrowind::LocalFileService {

namespace {
StoreCatalogSeam& Slot() {
  static StoreCatalogSeam seam;
  return seam;
}
}  // namespace

StoreCatalogSeam& StoreCatalogSeam::Current() { return Slot(); }
void StoreCatalogSeam::Set(StoreCatalogSeam seam) { Slot() = std::move(seam); }

}  // namespace Harrowind::LocalFileService
