// What the program settles before the toolkit starts: the platforms Qt tries and the locale.
#include "app/Arranque.h"

#include <QProcessEnvironment>
#include <QtTest>

#include <clocale>

// Registers these two types so that QTest data columns can hold them, since addColumn and QFETCH
// need metatypes.
Q_DECLARE_METATYPE(VariablesLocale)
Q_DECLARE_METATYPE(QList<CambioEntorno>)

namespace {

// Lets a row write its variables as a brace list of name and value pairs, which is converted to
// VariablesLocale on return.
VariablesLocale Variables(std::initializer_list<std::pair<QByteArray, QByteArray>> lista)
{
    return lista;
}

} // namespace

class PruebaArranque : public QObject {
    Q_OBJECT

    QProcessEnvironment entornoInicial_ = QProcessEnvironment::systemEnvironment();
    // Both snapshots are taken when the test object is built, before any test function runs, and
    // cleanup() restores them after each one.
    QByteArray caracteresIniciales_ = std::setlocale(LC_CTYPE, nullptr);

private slots:
    // These rows show that offscreen is appended as the last resort unless the requested list
    // already names it, with or without arguments. Wayland goes before X only when nothing was
    // requested and a Wayland session exists.
    void plataformas_data()
    {
        QTest::addColumn<QByteArray>("pedida");
        QTest::addColumn<bool>("hayWayland");
        QTest::addColumn<QByteArray>("lista");
        QTest::newRow("X by default") << QByteArray() << false << QByteArray("xcb;offscreen");
        QTest::newRow("a Wayland session")
            << QByteArray() << true << QByteArray("wayland;xcb;offscreen");
        QTest::newRow("the user's choice")
            << QByteArray("wayland") << false << QByteArray("wayland;offscreen");
        QTest::newRow("the user's list")
            << QByteArray("xcb;wayland") << true << QByteArray("xcb;wayland;offscreen");
        QTest::newRow("offscreen asked for")
            << QByteArray("offscreen") << false << QByteArray("offscreen");
        QTest::newRow("offscreen with arguments")
            << QByteArray("offscreen:configfile=x.json") << false
            << QByteArray("offscreen:configfile=x.json");
        QTest::newRow("offscreen already last")
            << QByteArray("xcb;offscreen") << false << QByteArray("xcb;offscreen");
    }
    void plataformas()
    {
        QFETCH(QByteArray, pedida);
        QFETCH(bool, hayWayland);
        QFETCH(QByteArray, lista);
        QCOMPARE(PlataformasAProbar(pedida, hayWayland), lista);
    }

    // Only the last resort that the program added means there is no display.
    void sinPantalla_data()
    {
        QTest::addColumn<QByteArray>("pedida");
        QTest::addColumn<QString>("tomada");
        QTest::addColumn<bool>("sinPantalla");
        QTest::newRow("X answered") << QByteArray() << "xcb" << false;
        QTest::newRow("nothing answered") << QByteArray() << "offscreen" << true;
        // The user requested X, so offscreen here can only be the platform the program appended.
        QTest::newRow("the user's X didn't answer") << QByteArray("xcb") << "offscreen" << true;
        QTest::newRow("offscreen asked for") << QByteArray("offscreen") << "offscreen" << false;
        QTest::newRow("offscreen with arguments")
            << QByteArray("offscreen:configfile=x.json") << "offscreen" << false;
        // Offscreen named by the user counts as their choice, not as a failure to find a display.
        QTest::newRow("offscreen in the user's list")
            << QByteArray("wayland;offscreen") << "offscreen" << false;
    }
    void sinPantalla()
    {
        QFETCH(QByteArray, pedida);
        QFETCH(QString, tomada);
        QFETCH(bool, sinPantalla);
        QCOMPARE(SinPantalla(pedida, tomada), sinPantalla);
    }

    // In every row, the last change sets LC_CTYPE to C.UTF-8, whatever language the other
    // variables name.
    void cambiosDeLocale_data()
    {
        QTest::addColumn<VariablesLocale>("variables");
        QTest::addColumn<QList<CambioEntorno>>("cambios");
        const CambioEntorno caracteres{"LC_CTYPE", "C.UTF-8"};
        QTest::newRow("LANG") << Variables({{"LANG", "es_419.UTF-8"}})
                              << QList<CambioEntorno>{caracteres};
        QTest::newRow("LC_CTYPE and LANG") << Variables({{"LC_CTYPE", "es_MX"}, {"LANG", "es_MX"}})
                                           << QList<CambioEntorno>{caracteres};
        // Without LC_ALL, a separate category such as LC_MESSAGES is left alone and only LC_CTYPE
        // changes.
        QTest::newRow("a category apart")
            << Variables({{"LC_MESSAGES", "es_419.UTF-8"}, {"LANG", "C.UTF-8"}})
            << QList<CambioEntorno>{caracteres};
        // LC_ALL would hide LC_CTYPE: the same language, said through LANG.
        QTest::newRow("LC_ALL over everything")
            << Variables({{"LC_ALL", "es_419.UTF-8"},
                          {"LC_CTYPE", "es_ES.UTF-8"},
                          {"LC_MESSAGES", "fr_FR.UTF-8"},
                          {"LANG", "en_US.UTF-8"}})
            << QList<CambioEntorno>{{"LC_ALL", std::nullopt},
                                    {"LC_MESSAGES", std::nullopt},
                                    {"LANG", "es_419.UTF-8"},
                                    caracteres};
    }
    void cambiosDeLocale()
    {
        QFETCH(VariablesLocale, variables);
        QFETCH(QList<CambioEntorno>, cambios);
        QCOMPARE(CambiosDeLocale(variables), cambios);
    }

    // Through the real C library: es_419 is no locale of glibc's, and es_MX without a
    // character set is installed almost nowhere.
    void prepararLocale_data()
    {
        QTest::addColumn<VariablesLocale>("variables");
        QTest::addColumn<QByteArray>("caracteres");
        QTest::addColumn<QByteArray>("lang");
        QTest::newRow("a language this system lacks")
            << Variables({{"LANG", "es_419.UTF-8"}}) << QByteArray("C.UTF-8")
            << QByteArray("es_419.UTF-8");
        // LC_ALL's value moves into LANG, replacing LANG's own C, and LC_ALL itself is unset, as
        // the checks below require.
        QTest::newRow("LC_ALL this system lacks") << Variables({{"LC_ALL", "es_MX"}, {"LANG", "C"}})
                                                  << QByteArray("C.UTF-8") << QByteArray("es_MX");
        // With LANG set to C, the character type stays C rather than moving to C.UTF-8.
        QTest::newRow("a locale this system has")
            << Variables({{"LANG", "C"}}) << QByteArray("C") << QByteArray("C");
    }
    void prepararLocale()
    {
        QFETCH(VariablesLocale, variables);
        QFETCH(QByteArray, caracteres);
        QFETCH(QByteArray, lang);
        // Clears every locale variable first, so the machine's own settings cannot reach the row
        // under test.
        for (const auto& [nombre, valor] : LeerVariablesLocale())
            qunsetenv(nombre.constData());
        for (const auto& [nombre, valor] : variables)
            qputenv(nombre.constData(), valor);
        PrepararLocale();
        QCOMPARE(QByteArray(std::setlocale(LC_CTYPE, nullptr)), caracteres);
        QCOMPARE(qgetenv("LANG"), lang);
        QVERIFY(qgetenv("LC_ALL").isEmpty());
    }

    // QtTest calls this after each test function. Locale variables are unset first, because
    // putting the initial environment back only sets the variables it had and would leave any that
    // a test added. Then every locale category goes to C, and LC_CTYPE goes back to its snapshot.
    void cleanup()
    {
        for (const auto& [nombre, valor] : LeerVariablesLocale())
            qunsetenv(nombre.constData());
        for (const QString& nombre : entornoInicial_.keys())
            qputenv(nombre.toLocal8Bit().constData(), entornoInicial_.value(nombre).toLocal8Bit());
        std::setlocale(LC_ALL, "C");
        std::setlocale(LC_CTYPE, caracteresIniciales_.constData());
    }
};

// Runs the tests with a QCoreApplication and no GUI; the moc file is included because the Q_OBJECT
// class is declared in this source file.
QTEST_GUILESS_MAIN(PruebaArranque)
#include "test_arranque.moc"
