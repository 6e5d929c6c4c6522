/*
 * Keeps employees' passwords as Argon2id hashes and turns a typed name and password into a Login
 * with its rights. A login scrambles the name as it is stored, reads the matching employees with
 * the row of their type, and then tries the password against each hash. Rights pass between
 * columns and Rights through rightsTable() in both directions, so reading and writing agree on the
 * columns.
 */
#include "data/accounts.h"

#include "core/text.h"

#include <sodium.h>

namespace tarvelo {
namespace {

// Each hash string carries its own passes and memory, so new values here affect only new hashes
// and the old ones still verify.
constexpr unsigned HashPasses = 2;
constexpr size_t HashMemory = size_t(19) * 1024 * 1024;

// Hashing and verifying must fold a password alike: " abc1 " and "ABC1" count as the same one. Any
// change here would shut out the passwords already stored.
QByteArray prepared(const QString& password)
{
    // A repeated call returns 1, which is no failure.
    if (sodium_init() < 0)
        throw Failure("No se ha podido iniciar el cifrado de las claves");
    return password.trimmed().toUpper().toUtf8();
}

} // namespace

QString hashPassword(const QString& password)
{
    const QByteArray secret = prepared(password);
    std::array<char, crypto_pwhash_STRBYTES> hash{};
    if (crypto_pwhash_str_alg(hash.data(), secret.constData(), size_t(secret.size()), HashPasses, HashMemory,
                              crypto_pwhash_ALG_ARGON2ID13)
        != 0)
        throw Failure("No hay memoria suficiente para guardar la clave");
    return QString::fromLatin1(hash.data());
}

bool verifyPassword(const QString& hash, const QString& password)
{
    const QByteArray secret = prepared(password);
    // The stored text ends at the hash's first zero byte, so the zeros that fill libsodium's
    // fixed-size buffer are put back.
    const QByteArray stored = hash.toLatin1().leftJustified(crypto_pwhash_STRBYTES, '\0');
    return crypto_pwhash_str_verify(stored.constData(), secret.constData(), size_t(secret.size())) == 0;
}

std::optional<Login> logIn(Store& store, const QString& name, const QString& password)
{
    // Read first and verify afterwards: hashing is slow, and an open query holds up the other tills.
    const auto accounts = store.rows("SELECT d.COD_DEP, d.NOMBRE, d.CLAVE, d.COD_TIP, u.* FROM DEPENDIENTES d"
                                     " LEFT JOIN USUARIOS u ON u.COD_USU = d.COD_TIP AND NOT u.DELETED"
                                     " WHERE d.NOMBRE = ? AND NOT d.DELETED ORDER BY d.COD_DEP",
                                     {encript1(name)}, [](const Row& row) {
                                         const Login login{.employee = EmployeeCode(row.integer("COD_DEP")),
                                                           .name = desencript(row.text("NOMBRE")),
                                                           .type = EmployeeTypeCode(row.integer("COD_TIP")),
                                                           .typeName = row.text("TIPO").trimmed(),
                                                           .rights = readRights(row)};
                                         return std::pair(login, row.text("CLAVE"));
                                     });
    // Rows come in order of code, so the first match is the lowest; a namesake with another
    // password is still reached.
    for (const auto& [login, hash] : accounts) {
        if (verifyPassword(hash, password))
            return login;
    }
    return std::nullopt;
}

Rights readRights(const Row& row)
{
    Rights rights;
    for (const RightInfo& info : rightsTable())
        rights.set(info.right, row.flag(rightColumn(info.right)));
    return rights;
}

// Rights not held are written too, so that saving also clears the ones withdrawn.
Fields rightFields(const Rights& rights)
{
    Fields fields;
    for (const RightInfo& info : rightsTable())
        fields.push_back({rightColumn(info.right), rights.has(info.right)});
    return fields;
}

} // namespace tarvelo
