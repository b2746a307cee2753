#pragma once

#include "imaging/blocks/Detail.h"
#include "imaging/edits/EditEntry.h"
#include "imaging/touchup/TouchUpEntry.h"

#include <optional>

/// The edit and touch-up catalogues, and the dispatcher that runs an edit row on a photo.
class EditingCall {
public:
    std::vector<EditEntry> editingArr = editCatalogue();
    std::vector<TouchUpEntry> touchUpArr = touchUpCatalogue();

    /// The source after the row's edit; the null image for "crop", "straighten" and unknown ids.
    /// Blurred layers are kept for as long as the source stays the same, so a slider move only recomposes. Sizes in
    /// pixels are sizes on the display copy: `scale` is how many of the source's pixels stand for one of its, the
    /// scale of the display copy's fit for a full-size result and 1 for a preview.
    Image doCall(const Image& source, const EditEntry& row, double scale = 1);

    /// Lets go of the kept layers and of their source.
    void disposeClass();

private:
    template <class Operation>
    const Operation& cached(std::optional<Operation>& slot, const Image& source);
    Layer fill_light(const Image& source, double amount);
    Layer beautify(const Image& source, double amount);
    Layer smart_sharpen(const Image& source, double amount);

    Image m_cachedSource;
    std::optional<FillLight> m_fillLight;
    std::optional<SmartSharpen> m_smartSharpen;
};
