#pragma once

class QQuickItem;

/// Gives every text below `root` that is set in the interface face the fallbacks of the application's current font.
/// A text takes them when it is made, and they differ between Chinese, Japanese and Korean.
void refreshInterfaceFont(QQuickItem& root);
