#pragma once

#include <QString>

/// The addresses by which another app hands a picture over.
namespace UrlScheme {

/// The invoke argument for something given on the command line: an address of the scheme, or a picture to open.
QString argumentFor(const QString& given);
/// The picture that an invoke argument names; empty when it names none.
QString imagePath(const QString& argument);

} // namespace UrlScheme
