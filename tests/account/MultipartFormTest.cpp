/*
 * Pins down an upload's form to the byte, and checks that a boundary found in the content is
 * passed over for another.
 */
#include "account/MultipartForm.h"

#include <gmock/gmock.h>

TEST(MultipartForm, IsLaidOutByteForByte) {
    // An empty value still gets a part of its own, and the parts for the picture follow the given
    // fields.
    const auto form = MultipartForm::build({{"title", "Море"}, {"tags", ""}}, "\xFF\xD8", [] { return "bb"; });

    EXPECT_EQ(form.contentType.toStdString(), "multipart/form-data; boundary=bb");
    EXPECT_EQ(form.body.toStdString(),
              "--bb\r\nContent-Disposition: form-data; name=\"title\"\r\n\r\nМоре\r\n"
              "--bb\r\nContent-Disposition: form-data; name=\"tags\"\r\n\r\n\r\n"
              "--bb\r\nContent-Disposition: form-data; name=\"Filename\"\r\n\r\nzolvaniartwork.jpg\r\n"
              "--bb\r\nContent-Disposition: form-data; name=\"Filedata\"; filename=\"zolvaniartwork.jpg\"\r\n"
              "Content-Type: image/jpeg\r\n\r\n\xFF\xD8\r\n"
              "--bb\r\nContent-Disposition: form-data; name=\"Upload\"\r\n\r\nSubmit Query\r\n"
              "--bb--");
}

TEST(MultipartForm, TakesNoBoundaryThatOccursInTheContent) {
    QByteArrayList draws{"sea", "sky", "free"};
    // "sea" occurs in the title and "sky" in the picture's bytes, so the third draw is the first
    // that can be used.
    const auto form = MultipartForm::build({{"title", "a sea"}}, "skyline", [&] { return draws.takeFirst(); });
    EXPECT_TRUE(form.body.endsWith("--free--"));

    for (int draw = 0; draw < 20; ++draw)
        EXPECT_THAT(MultipartForm::randomBoundary().toStdString(), testing::MatchesRegex("[a-y]{32}"));
}
