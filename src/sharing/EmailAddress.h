#pragma once

class QString;

/// Whether a text has the form of an e-mail address with a dotted domain.
bool isValidEmail(const QString& text);
