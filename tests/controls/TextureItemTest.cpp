#include "controls/drawing/ImageView.h"
#include "support/Pictures.h"
#include "support/StageDriver.h"

#include <QSGImageNode>
#include <gmock/gmock.h>

namespace {

/// Notes whether the texture of each frame has mipmaps.
class NotingImageView : public ImageView {
public:
    using ImageView::ImageView;

    bool hasMipmaps = false;

protected:
    QSGNode* updatePaintNode(QSGNode* oldNode, UpdatePaintNodeData* data) override {
        auto* node = static_cast<QSGImageNode*>(ImageView::updatePaintNode(oldNode, data));
        hasMipmaps = node->texture()->mipmapFiltering() != QSGTexture::None;
        return node;
    }
};

class TextureItems : public testing::Test, public StageDriver {
protected:
    TextureItems() { drive(m_stage); }

    Stage m_stage{{}};
};

// Qt cannot give a texture mipmaps once it has been uploaded without them, nor take them away, so a picture that comes
// to be drawn at less than half its size has a texture made anew, and one that is no longer does too. A picture that
// a gesture moves unsmoothed keeps what it has.
TEST_F(TextureItems, APictureDrawnMuchReducedHasMipmaps) {
    NotingImageView view(m_stage.layer(Stage::Layer::View));
    view.setImage(quarters({400, 400}));
    const struct {
        double side;
        bool smooth;
        bool hasMipmaps;
    } frames[] = {{400, true, false}, {150, true, true},   {400, false, true},
                  {400, true, false}, {150, false, false}, {150, true, true}};
    for (const auto& frame : frames) {
        view.setSize({frame.side, frame.side});
        view.setSmooth(frame.smooth);
        screenshot();
        EXPECT_EQ(view.hasMipmaps, frame.hasMipmaps) << frame.side << (frame.smooth ? ", smooth" : "");
    }
}

} // namespace
