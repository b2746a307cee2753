#pragma once

#include <QStringList>

class LocalStore;

/// The ids of the user's favourite effects, in the order in which they were marked, kept from run to run.
class Favorites {
public:
    explicit Favorites(LocalStore& store) : m_store(store) {}

    /// A store that holds a list in place of a text is not one of ours, and is cleared.
    QStringList getFavorites();
    void setFavorites(const QString& id);
    void removeFavorites(const QString& id);

private:
    LocalStore& m_store;
};
