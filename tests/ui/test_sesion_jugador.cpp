// Who plays and what is kept of it, on a real SQLite file in a temporary folder: a guest
// writes nothing, a child's games, settings, course and word lists come back the next day,
// and the whole game reaches the file through the engine's events.
#include "engine/MotorPractica.h"
#include "ui/ListasJugador.h"
#include "ui/SesionJugador.h"

#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// A view whose every hook does nothing, so the engine can play a whole game with no screen; only
// the events it sends to subscribers matter here.
class VistaMuda final : public motor::VistaPractica {
    void MostrarMarcado(const std::string&) override {}
    void FijarProgreso(int) override {}
    void VerPanel(int, bool) override {}
    void ColorearTecla(std::string_view, std::optional<motor::ColorRGB>) override {}
    void ActivarTemporizador() override {}
    void MostrarMensaje(const std::string&) override {}
};

// A whole free game typed right, with one wrong key at its start.
void JugarPartida(motor::MotorPractica& motor)
{
    // Words are chosen before any key, so the '#' below already meets a word to type and counts as
    // the one wrong key.
    motor.SeleccionarPalabras();
    motor.ProcesarTecla(U'#');
    for (int i = 0; i < motor::kNumeroPaneles; ++i) {
        // The current word is read anew for each panel, so every one of the kNumeroPaneles words
        // is typed whole, letter by letter.
        const std::u32string palabra = motor.palabraActual();
        for (char32_t letra : palabra)
            motor.ProcesarTecla(letra);
    }
}

} // namespace

class PruebaSesionJugador : public QObject {
    Q_OBJECT

private slots:
    void unInvitadoNoEscribeNada()
    {
        QTemporaryDir carpeta;
        SesionJugador sesion(carpeta.path(), {});
        VistaMuda vista;
        motor::MotorPractica motor(vista);
        // Subscribing is what brings the game's events to the session; the same object is
        // unsubscribed before it goes out of scope.
        motor.Suscribir(sesion);
        // No profile exists and none is chosen, so the session plays as a guest.
        QVERIFY(sesion.Perfiles().isEmpty());
        JugarPartida(motor);
        sesion.GuardarAjuste(QStringLiteral("letra"), QStringLiteral("W"));
        motor.Desuscribir(sesion);
        // The folder must still be empty: neither the game nor the setting may create a database
        // file for a guest.
        QVERIFY(QDir(carpeta.path()).isEmpty());
    }

    void laPartidaDeUnNinoSeGuardaEntera()
    {
        QTemporaryDir carpeta;
        {
            SesionJugador sesion(carpeta.path(), {});
            VistaMuda vista;
            motor::MotorPractica motor(vista);
            motor.Suscribir(sesion);
            // The quotes, the semicolon and the SQL words in the name must come back letter for
            // letter when it is read back below.
            QVERIFY(sesion.Elegir(QStringLiteral("Ana \"la del 3º\"; DROP TABLE perfiles"),
                                  QStringLiteral("zorro")));
            JugarPartida(motor);
            motor.Desuscribir(sesion);
        }
        SesionJugador otroDia(carpeta.path(), {});
        const QList<progreso::Perfil> perfiles = otroDia.Perfiles();
        QCOMPARE(perfiles.size(), 1);
        QCOMPARE(perfiles[0].nombre, QStringLiteral("Ana \"la del 3º\"; DROP TABLE perfiles"));
        QVERIFY(otroDia.Elegir(perfiles[0].nombre));
        // Progress is read only after the profile is chosen again in the new session.
        const DatosProgreso datos = otroDia.Progreso();
        QCOMPARE(datos.partidas.size(), 1);
        QCOMPARE(datos.jugador.animal, QStringLiteral("zorro"));
        QVERIFY(!datos.tasaFallos.isEmpty());
        const QString csv = carpeta.filePath(QStringLiteral("todas.csv"));
        // An empty string back means the export worked.
        QCOMPARE(ExportarProgreso(carpeta.path(), csv), QString());
        QFile archivo(csv);
        QVERIFY(archivo.open(QIODevice::ReadOnly));
        const QStringList filas =
            QString::fromUtf8(archivo.readAll()).split(u'\n', Qt::SkipEmptyParts);
        // One game gives two non-empty lines, and the game's line is the second.
        QCOMPARE(filas.size(), 2);
        // The row is printed if it lacks these fields in this order.
        QVERIFY2(filas[1].contains(QStringLiteral(";libre;0;24;")), qPrintable(filas[1]));
    }

    void ajustesCaminoYListasVuelvenOtroDia()
    {
        QTemporaryDir carpeta;
        motor::ProgresoCamino camino;
        camino.nivelAbierto = 4;
        camino.metas = {85, 7};
        camino.foco = "letraR";
        camino.teclas = {{"letraR", 10, 3, 900.5}, {"letraA", 40, 0, 350}};
        // This list is saved after another one, and only the other one is removed, so it must be
        // the only list left.
        listas::ListaGuardada semana{
            QStringLiteral("/tmp/semana.txt"), QStringLiteral("semana.txt"), {U"niño", U"acción"}};
        {
            SesionJugador sesion(carpeta.path(), {});
            QVERIFY(sesion.Elegir(QStringLiteral("Leo")));
            sesion.GuardarAjuste(QStringLiteral("letra"), QStringLiteral("M"));
            // The path goes in with fractional key times (900.5), and the whole key list must
            // compare equal when read back.
            sesion.GuardarProgresoCamino(camino);
            ListasJugador listas(sesion);
            listas.Guardar({QStringLiteral("/tmp/otra.txt"), QStringLiteral("otra.txt"), {U"sol"}});
            listas.Guardar(semana);
            // The list is removed by its path, not by its shown name.
            listas.Quitar(QStringLiteral("/tmp/otra.txt"));
        }
        SesionJugador otroDia(carpeta.path(), {});
        QVERIFY(otroDia.Elegir(QStringLiteral("Leo")));
        QCOMPARE(otroDia.Ajustes().value(QStringLiteral("letra")), QStringLiteral("M"));
        const motor::ProgresoCamino leido = otroDia.ProgresoCamino();
        QCOMPARE(leido.nivelAbierto, 4);
        QCOMPARE(leido.metas.porcentajeAciertos, 85);
        QCOMPARE(leido.metas.palabrasPorMinuto, 7);
        QCOMPARE(leido.foco, std::string("letraR"));
        QVERIFY(leido.teclas == camino.teclas);
        const QList<listas::ListaGuardada> listas = ListasJugador(otroDia).Listas();
        QCOMPARE(listas.size(), 1);
        QCOMPARE(listas[0].ruta, semana.ruta);
        QVERIFY(listas[0].palabras == semana.palabras);
        // Another child has none of them.
        QVERIFY(otroDia.Elegir(QStringLiteral("Ana")));
        QVERIFY(ListasJugador(otroDia).Listas().isEmpty());
        // A child with no saved path starts at level 1.
        QCOMPARE(otroDia.ProgresoCamino().nivelAbierto, 1);
    }
};

QTEST_MAIN(PruebaSesionJugador)
#include "test_sesion_jugador.moc"
