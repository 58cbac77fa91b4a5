#pragma once

#include "core/ui/frm_base.h"

namespace morvel {

/// The picture of a right that is granted, or is not.
inline QString grant_mark(bool granted) { return granted ? "MarcaSi.png" : "MarcaNo.png"; }

/// Every site, marked by whether a user may log in there. A double click switches that, after a question.
class site_access : public lst {
public:
    enum class listing { granted_first, by_id };

    explicit site_access(listing order);

    /// Without a user it is empty.
    bool load(const QString& id_user);

private:
    void toggle();

    listing order_;
    QString id_user_;
    result_set sites_;
};

/// The attributes by group, marked by whether a user holds them. A double click switches that.
class user_attributes : public cnt {
public:
    user_attributes();

    void load(const QString& id_user, const QString& grupo = {});

private:
    void show_group();
    void toggle();

    QString id_user_;
    result_set rows_;
    cmb groups_;
    lst attributes_;
};

class frm_local_user_asigna : public frm_base {
public:
    explicit frm_local_user_asigna(const QString& id_user);

private:
    bool prepare() override { return user_.Valido && sites_.load(user_.Id_User); }

    seg_usuarios user_;
    site_access sites_{site_access::listing::by_id};
};

} // namespace morvel
