// A company's first month. Only the installer and the screens write; SQL reads the figures at the end.

#include "testing/books.h"
#include "testing/installation_test.h"
#include "testing/read_workbook.h"
#include "testing/screen_test.h"
#include "testing/test_printers.h"

#include <QDir>

namespace morvel {
namespace {

using testing::ElementsAre;

const QString office = "OFICINA", dining_hall = "COMEDOR PLANTA ATE";
const QString supplier_ruc = "20400000019";
const QString first_password = "Provisional";

// One person of the story, as the administrator hires them and gives them access. The objects
// below use designated initialisers, so their members have to follow the order declared here, and
// what is left out stays empty. The auditor, for example, has no actions, and the loop over them
// does nothing.
struct employee {
    QString login, dni, surnames, name, sex, site, position;
    /// Menu entries, granted through a profile named after the position.
    QStringList entries;
    QStringList actions;
    /// Each as its group and its name.
    QList<std::pair<QString, QString>> attributes;
};

const employee manager{
    .login = "JNUNEZ",
    .dni = "40000001",
    .surnames = "NÚÑEZ SALAS",
    .name = "JORGE",
    .sex = "MASCULINO",
    .site = dining_hall,
    .position = "RESPONSABLE DE LOCAL",
    .entries = {"Apertura de Fondo", "Registrar Movimiento", "Botonera del Local", "Programación de Menús",
                "Requerimientos de Compra", "Ingreso por Compra", "Despacho a Producción",
                "Habilitar Producción"},
    .actions = {"REGISTRAR REQUERIMIENTOS", "DESPACHAR", "APERTURAR FONDO", "SER RESPONSABLE DE FONDO"},
    .attributes = {{"PRODUCCIÓN", "APROBAR PROGRAMACIÓN"},
                   {"CAJA", "APERTURAR CAJA"},
                   {"CAJA", "CERRAR CAJA"},
                   {"CAJA", "ANULAR VENTAS"}}};

const employee cashier{.login = "RQUISPE",
                       .dni = "40000002",
                       .surnames = "QUISPE MAMANI",
                       .name = "ROSA",
                       .sex = "FEMENINO",
                       .site = dining_hall,
                       .position = "CAJERO",
                       .entries = {"Apertura de Caja", "Punto de Venta", "Cierre de Caja"},
                       .actions = {"APERTURAR CAJA"}};

const employee buyer{
    .login = "CHUAMAN",
    .dni = "40000003",
    .surnames = "HUAMÁN ROJAS",
    .name = "CARMEN",
    .sex = "FEMENINO",
    .site = office,
    .position = "JEFE DE LOGÍSTICA",
    .entries = {"Unidades de Medida", "Items", "Servicios e Items", "Recetas", "Proveedores",
                "Procesar Requerimientos", "Órdenes de Compra"},
    .actions = {"PROCESAR REQUERIMIENTOS"},
    .attributes = {{"LOGÍSTICA", "PROCESAR REQUERIMIENTOS"}, {"LOGÍSTICA", "APROBAR ÓRDENES"}}};

const employee accountant{
    .login = "MSOTO",
    .dni = "40000004",
    .surnames = "SOTO PAZ",
    .name = "MARIO",
    .sex = "MASCULINO",
    .site = office,
    .position = "CONTADOR",
    .entries = {"Series", "Clientes y Comensales", "Liquidaciones", "Comprobantes Emitidos"}};

const employee auditor{.login = "LPAREDES",
                       .dni = "40000005",
                       .surnames = "PAREDES LEÓN",
                       .name = "LUCÍA",
                       .sex = "FEMENINO",
                       .site = office,
                       .position = "AUDITOR DE CALIDAD",
                       .entries = {"Fichas de Evaluación", "Evaluaciones"}};

// This user exists once the installer has run. hire() and give_access() are not called for it, so
// the login and the site are enough.
const employee administrator{.login = "ADMIN", .site = office};

// Plays the story one job at a time, with the methods grouped by the person who does the work.
// They are not independent: several go on from the screen that the method before them left open,
// and later ones look up what earlier ones saved. Those that begin with open() first put away
// whatever was on the screen.
class whole_month : public on_screen<installation_test> {
protected:
    // At the keyboard

    /// Leaves whatever is open and takes an entry of the menu.
    void open(const QString& entry)
    {
        close_screens();
        user.menu(entry);
    }

    // A message that nobody has read stops the story here. Closing the screens over it would lose
    // a refusal, and the fault would show up much later, in the figures.
    void close_screens()
    {
        while (&user.window() != &window) {
            if (const QString unread = user.message(); !unread.isEmpty())
                throw std::runtime_error("unexpected message: " + unread.toStdString());
            user.close();
        }
    }

    /// The program is closed, and started again by that person.
    void start_as(const employee& person)
    {
        // Before the first log-in there is no session to leave. Afterwards the program is closed,
        // its question is answered, and the same window is shown again, which leads to the next
        // log-in.
        if (session_started) {
            close_screens();
            user.close();
            user.answer("Si");
            user.start([this] { window.show(); });
        }
        // The process itself does not end, so these global objects would still hold the last
        // person's data. Emptying them gives the next log-in the state of a newly started program.
        oUser = {};
        oLoc = {};
        oSet = {};
        oSesion = {};
        // The list holds the logins whose password is already test_password. The buyer's first
        // turn goes through the forced change, for example, and the second takes the ordinary
        // log-in.
        if (!with_own_password_.contains(person.login))
            return log_in_for_the_first_time(person);
        log_in_by_screen(person.login, person.site);
    }

    void log_in_for_the_first_time(const employee& person)
    {
        log_in_by_screen(person.login, person.site, first_password);
        EXPECT_TRUE(user.message().startsWith("EL usuario debe de cambiar su clave"));
        fill({first_password, test_password, test_password});
        confirm("Actualizar Clave", "ha cambiado su clave");
        with_own_password_ += person.login;
    }

    /// Types from the current box on, with Enter after each text.
    void fill(const QStringList& texts) { user.keys(texts.join(u'\n') + u'\n'); }

    /// The story cannot go on from a step that was refused.
    void read_notice(const QString& expected)
    {
        // The expected text may be any part of the message, so a notice can carry numbers or
        // further words. The exception ends the test at once, where a failed EXPECT would let it
        // run on, and its text names the window that spoke.
        if (const QString said = user.message(); !said.contains(expected))
            throw std::runtime_error(
                QString("\"%1\" said \"%2\" and not \"%3\"").arg(user.title(), said, expected).toStdString());
    }

    void confirm(const QString& button, const QString& notice)
    {
        user.press(button);
        read_notice(notice);
    }

    // The administrator

    void install()
    {
        // The answers go to the installer in this order, one to a line. The last two are the
        // administrator's password and its repetition, which is why with_own_password_ starts out
        // with that login.
        const QStringList answers{
            "una frase", "20600000013", "SAZÓN ANDINA S.A.C.", "AV. AREQUIPA 2450", "150116", "LIMA",
            "LIMA",      "LINCE",       test_password,         test_password};
        // A failed ASSERT leaves only this function. The test therefore wraps the call in
        // ASSERT_NO_FATAL_FAILURE, or the story would go on without an installation.
        ASSERT_TRUE(run_installer({}, answers.join(u'\n') + u'\n')) << output;
        ASSERT_TRUE(run_installer({"--set", "PRG20=morvel-firma-demo"})) << output;
    }

    void add_dining_hall()
    {
        open("Locales");
        user.press("Agregar");
        user.choose("Tipo de Local", "Comedor");
        user.type("Desc. Larga", dining_hall);
        user.type("Desc. Corta", "ATE");
        user.type("Dirección", "AV. SEPARADORA INDUSTRIAL 1200");
        user.tick("Impresión de Tiket");
        user.choose("Impresora", "Tickets");
        user.choose("Crit. Busq Comensal", "Trabajador");
        user.choose("Crit. Busq Item", "Barra");
        user.tick("Control de Producción");
        confirm("Grabar", "grabados");
    }

    // The area comes first, because each position is picked into it. The test does not pass the
    // positions of the manager and the auditor, so hire() has to find those two already installed.
    void add_positions(const QStringList& positions)
    {
        open("Áreas");
        user.press("Agregar");
        fill({"OPERACIONES", "OPERACIONES"});
        confirm("Grabar", "grabados");
        open("Cargos");
        for (const QString& position : positions) {
            user.press("Agregar");
            user.pick("Area", "OPERACIONES");
            user.type("Desc. Larga", position);
            user.type("Desc. Corta", position);
            confirm("Grabar", "grabados");
        }
    }

    void hire(const employee& person)
    {
        open("Registro de Personal");
        user.press("Agregar Personal");
        user.pick("Tipo de Documento", "NACIONAL");
        user.enter("Número de Documento", person.dni);
        user.pick("Nacionalidad", "PERÚ");
        // The first surname ends at the first space and the rest is the second: NÚÑEZ SALAS gives
        // NÚÑEZ here and SALAS below. The texts that follow are typed in the order of the boxes,
        // so a box moved on the screen would receive the wrong text.
        user.enter("Apellido Paterno", person.surnames.section(u' ', 0, 0));
        fill({person.surnames.section(u' ', 1), person.name, "01021990"});
        user.choose("Sexo", person.sex);
        confirm("Grabar", "grabados");

        user.press("Contratos");
        user.press("Agregar nuevo contrato");
        user.enter("Desde", date_text(first_day));
        user.tick("Plazo Indeterminado");
        user.pick("Local Asignado", person.site);
        user.pick("Area Asignada", "OPERACIONES");
        user.choose("Cargo Asignado", person.position);
        user.pick("Regimen Laboral", "GENERAL");
        user.pick("Tipo de Contrato", "INDETERMINADO");
        user.pick("Tipo Trabajador", "EMPLEADO");
        user.pick("Cat. Ocupacional", "EMPLEADO");
        user.pick("Regimen Salud", "ESSALUD");
        confirm("Registrar", "satisfactoriamente");
    }

    // Needs hire() first, since the new user is linked to the personnel register by surnames. The
    // menu entries go to a profile, the attributes to the user and the actions to the position, so
    // a right that turns out to be missing may have to be looked for in three places. The password
    // typed here is provisional, and the user's first log-in replaces it.
    void give_access(const employee& person)
    {
        open("Panel de Seguridad");
        user.press("Agregar Perfil");
        fill({person.position, person.position, "LO QUE PIDE EL CARGO"});
        user.press("Grabar Registro de Perfil");
        for (const QString& entry : person.entries)
            user.open_row("  " + entry, "Permisos");

        user.open_page("Usuarios");
        user.press("Agregar Usuario");
        user.type("Nombre de Usuario", person.login);
        user.type("Clave", first_password);
        user.type("Repite Clave", first_password);
        confirm("Grabar", "Nuevo usuario grabado");
        user.press("Vincular con Registro de Personal");
        user.open_row(person.surnames);
        user.open_row(person.site, "Acceso a Locales");
        user.answer("Si");
        for (const auto& [group, attribute] : person.attributes) {
            user.choose("Grupo:", group);
            user.open_row(attribute, "Atributos del Usuario");
        }

        open("Acciones por Cargo");
        for (const QString& action : person.actions) {
            user.select_row(action, "Acciones");
            user.open_row(person.position, "Cargos");
        }
    }

    // The head of logistics

    struct item {
        // factor tells how many units of consumption one unit of purchase holds, such as 12 UNIDAD
        // in a CAJA or 50 KILOGRAMO in a SACO. price is for one unit of consumption. The last
        // members may be left out, and then stay empty.
        QString name, group, bought_by, used_by, factor, price, barcode;
    };

    /// What has a price is sold, and the rest is cooked.
    void add_item(const item& it)
    {
        user.press("Agregar");
        fill({it.barcode, it.name, it.name});
        user.pick("Agrupador", it.group);
        user.pick("U.M. Compra", it.bought_by);
        user.pick("U.M. Consumo", it.used_by);
        if (it.bought_by != it.used_by)
            user.type("Factor Desglose", it.factor);
        user.tick(it.price.isEmpty() ? "Ingrediente o Componente de Receta"
                                     : "Disponible en Catalogo de Punto de Venta");
        // A service has no stock to count. ALMUERZO is therefore priced but not stocked, GASEOSA
        // is both, and the ingredients are stocked but not priced.
        user.tick(it.used_by == "SERVICIO" ? "Es un Servicio de Alimentación" : "Control de Stock");
        confirm("Grabar", "Grabado");
        if (it.price.isEmpty())
            return;
        user.press("Precio de Venta Locales");
        user.open_row(dining_hall);
        user.keys(it.price);
        user.press("Actualizar");
        user.close();
    }

    void add_items()
    {
        open("Unidades de Medida");
        user.press("Agregar");
        fill({"SACO", "SACO", "SA"});
        user.choose("Tipo", "Peso");
        confirm("Grabar", "");

        open("Items");
        add_item({"ALMUERZO", "SERVICIOS", "SERVICIO", "SERVICIO", "1", "12.00"});
        add_item({"GASEOSA", "BEBIDAS", "CAJA", "UNIDAD", "12", "3.50", "7750000000005"});
        add_item({"PAPA", "VERDURAS", "SACO", "KILOGRAMO", "50"});
        add_item({"ARROZ", "ABARROTES", "KILOGRAMO", "GRAMO", "1000"});
        add_item({"POLLO", "CARNES", "KILOGRAMO", "KILOGRAMO", "1"});

        open("Servicios e Items");
        user.pick("Seleccione Servicio", "ALMUERZO");
        user.pick("Seleccione Item", "ALMUERZO");
        user.press("Registrar");
    }

    // The recipe is written for one portion, so the quantities are those of a single plate in the
    // unit of consumption: 100 of ARROZ are grams, while 0.25 of POLLO is in kilograms. The map
    // hands over the ingredients sorted by name, whatever their order in the call.
    void add_recipe(const QString& dish, const QString& group, const QMap<QString, QString>& per_portion)
    {
        open("Recetas");
        user.press("Agregar Receta");
        fill({dish});
        user.pick("Grupo", group);
        user.type("Porciones", "1");
        for (const auto& [ingredient, quantity] : per_portion.asKeyValueRange()) {
            user.press("Agregar Ingrediente");
            user.press("Buscar");
            fill({ingredient, "", quantity, ""});
        }
        user.press("Grabar");
    }

    void add_supplier()
    {
        open("Proveedores");
        user.press("Agregar");
        user.pick("Tipo de Documento", "CONTRIBUYENTES");
        fill({supplier_ruc, "MAYORISTA CENTRAL S.A.", "MAYORISTA CENTRAL"});
        user.type("Telefonos", "014567890");
        user.type("Correo 01", "ventas@mayorista.example");
        confirm("Grabar", "grabados");
    }

    // Needs the requirement that the manager has finished. The store is still empty at this point,
    // so asking for what the stock lacks approves the full amounts.
    void approve_requirement()
    {
        open("Procesar Requerimientos");
        user.pick("Seleccione Local", dining_hall);
        user.press("Procesar Requerimiento");
        user.press("Aprobar todos los faltantes");
        user.press("Solo lo que falta en stock");
        confirm("Procesar", "Se ha procesado");
    }

    // The prices are for one unit of purchase, and the total on the paper follows from them: 10
    // kilograms of ARROZ at 4, 2 boxes of GASEOSA at 15, 0.3 sacks of PAPA at 100 and 25 kilograms
    // of POLLO at 8 make 300.00, which 18 % of tax brings to 354.00.
    void order(const QMap<QString, QString>& prices_by_item)
    {
        open("Órdenes de Compra");
        user.press("Agregar Orden");
        user.pick("Condición de Pago", "30 DÍAS");
        user.enter("Fec. Atención", date_text(today()));
        user.pick("Local de Recepción", dining_hall);
        user.enter("Número de Documento", supplier_ruc);
        for (const auto& [name, price] : prices_by_item.asKeyValueRange()) {
            user.press("Cargar Items Aprobados");
            user.select_row(name);
            user.press("Procesar");
            user.type("Prec. Unitario", price);
            user.press("Cargar");
        }
        confirm("Grabar", "se ha grabado");
        user.press("Terminar Orden");
        confirm("Cerrar", "se cerro");
        confirm("Aprobar Orden", "se ha aprobado");
        user.press("Imprimir Orden");
        EXPECT_TRUE(printers.print(user).text().contains("354.00"));
    }

    // The accountant

    void add_series(const QString& site, const QMap<QString, QString>& documents_by_code)
    {
        open("Series");
        // A series belongs to the site whose row is selected, so the office and the dining hall
        // number their documents apart. The sales and invoices made later are expected under these
        // codes.
        user.select_row(site, "Locales");
        for (const auto& [code, document] : documents_by_code.asKeyValueRange()) {
            user.press("Agregar");
            user.type("Serie", code);
            user.pick("Documento", document);
            confirm("Grabar", "Serie agregada");
        }
    }

    // Leaves the client's screen open, and upload_diners() and add_diner_without_subsidy() go on
    // from it without taking the menu entry again. A call between them that closes the screens
    // would break the chain.
    void add_client()
    {
        open("Clientes y Comensales");
        user.press("Agregar Cliente");
        user.choose("Tipo de Personeria", "Juridica");
        user.pick("Tipo de Documento", "CONTRIBUYENTES");
        fill({"20500000016", "TEXTILES DEL SUR S.A.C.", "AV. LOS TELARES 140, ATE"});
        confirm("Grabar", "grabado");
        user.press("Locales de Atención");
        user.open_row(dining_hall);
        user.close();
    }

    /// The client pays three quarters of their lunch.
    void upload_diners()
    {
        user.press("Personal  Comensal");
        confirm("Crear Plantilla", "se ha generado correctamente");
        // Takes the first workbook in the folder, so the new template should be the only one
        // there. With none, value(0) gives a default entry with an empty path, and the fault would
        // appear only when the workbook is edited.
        const QString workbook = QDir(program_path("TmpFiles")).entryInfoList({"*.xlsx"}).value(0).filePath();
        edit_workbook(workbook, R"(for row in [
            [1, 41000001, 'TORRES', 'VEGA', 'ANA', 'F', date(1990, 5, 6)],
            [1, 41000002, 'RAMOS', 'CHÁVEZ', 'LUIS', 'M', date(1985, 2, 1)],
            [1, 41000003, 'Flores', 'Peña', 'María', 'F', date(1993, 8, 7)]]: sheet.append(row))");

        user.press("Subir Plantilla");
        user.press("Buscar archivo");
        user.choose_file(workbook);
        user.type("Fecha de Alta", date_text(first_day));
        user.select_row("ALMUERZO");
        user.tick("Activar");
        user.type("Cantidad", "1");
        // Of a lunch at 12.00 the client thus bears 9.00 and the diner 3.00, a split that comes
        // back in the settlement.
        user.type("Porcentaje", "75");
        user.press("Actualizar servicio");
        confirm("Procesar", "Archivo Procesado");
    }

    // Like upload_diners(), this goes on from the client's open screen. The service is registered
    // without a percentage, so the whole lunch falls to this diner, whom the cashier later
    // identifies by the worker's code 1004.
    void add_diner_without_subsidy()
    {
        user.press("Agregar");
        user.type("Código Trabajador", "1004");
        user.pick("Tipo de Documento", "NACIONAL");
        fill({"41000004", "CASTILLO", "RÍOS", "PEDRO"});
        user.choose("Sexo", "MASCULINO");
        user.type("Fec. Nacimiento", "01021985");
        confirm("Grabar", "grabado");

        user.press("Altas y Bajas");
        user.keys(date_text(first_day));
        user.press("Registrar Alta");
        user.close();
        user.press("Configuración  Servicios");
        user.pick("Servicio", "ALMUERZO");
        user.type("Inicio", date_text(first_day));
        user.press("Registrar");
    }

    void settle()
    {
        open("Liquidaciones");
        user.press("Generar Nueva Liquidación");
        user.pick("Cliente", "TEXTILES");
        user.enter("Desde", date_text(first_day));
        user.enter("Hasta", date_text(today()));
        user.select_row("ALMUERZO", "Servicios");
        user.press("Calcular");
        confirm("Registrar", "Se registró la liquidación");
        user.press("Imprmir Hoja de Liquidación Detallada");
        // Four lunches of 12.00: three eaten by uploaded diners and the one that Pedro puts on the
        // payroll. The client's part is 3 x 9.00 = 27.00 and the workers' part 3 x 3.00 + 12.00 =
        // 21.00.
        EXPECT_TRUE(printers.print(user).text().contains("Total S/. 48.00"));
        user.press("Cerrar Liquidación");
        user.press("Aprobar");
    }

    // Runs twice over the same settlement. The second call comes after credit() has annulled the
    // first invoice, and bills the same 48.00 again under the next number.
    void invoice_and_send(const QString& terms, const QString& number)
    {
        open("Comprobantes Emitidos");
        user.press("Registar Comprobante");
        user.choose("Comprobante a Emitir", "FACTURA");
        user.pick("Condición de Pago", terms);
        user.enter("Num. Documento", "20500000016");
        user.press("Agregar Item");
        user.choose("Origen de Item:", "Liquidación");
        user.press("Buscar Item");
        user.open_row("ALMUERZO", "Items");
        user.press("Agregar");
        confirm("Grabar Comprobante", "Se registró el comprobante " + number);
        user.answer("Si");
        read_notice(number + " se envio");
        user.press("Imprimir Compobante");
        EXPECT_TRUE(printers.print(user).qr().startsWith("20600000013|01|F001|"));
    }

    void credit(const QString& number)
    {
        user.select_row(number);
        user.press("Emitir Nota de Crédito que Anula Comprobante");
        user.answer("Si");
        confirm("Emitir", "Nota de Crédito generada");
        read_notice(number + " Anulado");
    }

    // The manager of the dining hall

    void open_fund(const QString& amount)
    {
        // Opening the fund does not ask for an amount; the money comes in with the movement
        // registered next. open_register() later finds this fund by its name, CAJA CHICA.
        open("Apertura de Fondo");
        user.type("Denominación", "CAJA CHICA");
        user.choose("Responsable", manager.surnames);
        confirm("Aperturar", "ha sido aperturado");

        open("Registrar Movimiento");
        user.choose("Tipo", "INGRESO");
        user.pick("Concepto", "APORTE");
        user.type("Justifica", "SENCILLO PARA EMPEZAR");
        user.type("Monto", amount);
        user.tick("Este registro no tiene documento de Sustento");
        confirm("Registrar", "correcto");
    }

    /// Opening the panel gives each meal its button.
    void arrange_panel()
    {
        open("Botonera del Local");
        user.press("Agregar");
        user.pick("Seleccione Item", "GASEOSA");
        user.type("Etiqueta del Botón", "GASEOSA");
        confirm("Grabar", "Opción Agregada");
    }

    void programme_lunch(QDate day, const QString& portions)
    {
        open("Programación de Menús");
        // On the last day of a month tomorrow lies in the next one, and the calendar has to be
        // turned before the day can be pressed. The 01 in the format is literal text, so any day
        // in May asks for the period that begins with 01/05.
        if (day.month() != today().month())
            user.pick("Periodo", day.toString("01/MM/yyyy"));
        user.press(day.toString("dd"));
        for (const QString& dish : {starter, main_course}) {
            user.press("Agregar");
            user.pick("Servicio", "ALMUERZO");
            user.pick("Receta", dish);
            user.type("Cantidad", portions);
            confirm("Registrar", "Programación Efectuada");
        }
        confirm("Aprobar Programación", "Programación Aprobada");
    }

    void require_tomorrows_menu_and_drinks()
    {
        open("Requerimientos de Compra");
        user.press("Agregar Requerimiento");
        user.choose("Tipo Requerimiento", "PROGRAMADO");
        // The range covers tomorrow alone, so the 100 portions are required and today's 20 are
        // not. The drinks belong to no recipe and are added by hand, in units of consumption: 24
        // of them, which is two boxes of 12.
        user.enter("Desde", date_text(tomorrow));
        user.enter("Hasta", date_text(tomorrow));
        user.enter("Atender antes del", date_text(today()));
        user.press("Agregar Programación");
        user.press("Agregar Item");
        user.pick("Id. Item", "GASEOSA");
        user.choose("Und. Medida", "UNIDAD");
        user.type("Cantidad", "24");
        user.press("Agregar");
        confirm("Grabar", "se grabo");
        user.press("Terminar Requerimiento");
        user.press("Cerrar");
    }

    void receive_the_order()
    {
        open("Ingreso por Compra");
        user.pick("Almacen", "PRINCIPAL");
        user.pick("Documento", "FACTURA");
        user.pick("Emisor", "MAYORISTA");
        user.enter("Serie y Numero", "F100");
        fill({"731", date_text(today())});
        user.pick("Cond. Pago", "30 DÍAS");
        user.type("Total del Documento", "354.00");
        user.press("Agregar O.C.");
        // The rows are copied before Procesar is pressed. Each selected line then waits for its
        // own Registrar, and the copy still tells how many there are.
        const QStringList lines = user.rows();
        for (const QString& line : lines)
            user.select_row(line);
        user.press("Procesar");
        for (qsizetype line = 0; line < lines.size(); ++line)
            user.press("Registrar");
        confirm("Grabar Movimiento", "se generó satisfactoriamente");
        user.answer("Si");
        EXPECT_TRUE(printers.print(user).text().contains("F100-00000731"));
    }

    // Today's 20 portions are cooked from the goods bought for tomorrow's 100, so the order has to
    // be received first. A dish is dispatched to production and then enabled before the cashier
    // serves it.
    void cook()
    {
        open("Despacho a Producción");
        user.pick("Almacen", "PRINCIPAL");
        user.select_row(starter);
        user.select_row(main_course);
        confirm("Despachar", "Se ha generado el despacho");

        open("Habilitar Producción");
        user.pick("Servicio", "ALMUERZO");
        for (const auto& [dish, course] : {std::pair{starter, "ENTRADA"}, {main_course, "FONDO"}}) {
            user.choose("Programación", dish);
            user.choose("Tipo de Plato", course);
            confirm("Confirme", "Producción habilitada");
        }
        // With both dishes enabled the screen has none left to offer and says so. Left unread,
        // this notice would make the next open() throw.
        read_notice("No existe items para habilitar");
    }

    // The cashier

    void open_register(const QString& amount)
    {
        open("Apertura de Caja");
        user.choose("Fondo de Operaciones", "CAJA CHICA");
        user.type("Monto Apertura", amount);
        user.press("Aperturar");
        approve_as(manager.login);
        read_notice("aperturada");
    }

    void choose_dishes()
    {
        user.press(starter);
        user.press(main_course);
        user.press("Registrar");
    }

    void serve_queue(const QStringList& documents)
    {
        open("Punto de Venta");
        user.choose("Registro Rápido", "ALMUERZO");
        user.press("Registro Rápido de Servicios");
        for (const QString& dni : documents) {
            fill({dni, ""});
            choose_dishes();
        }
        // Closes the quick registration and leaves the point of sale open, where the three selling
        // methods below go on.
        user.close();
        EXPECT_EQ(printers.documents().size(), documents.size());
    }

    /// Gives the text of the paper that the customer gets.
    QString collect(const QString& document, const QString& method, const QString& amount)
    {
        user.choose("Comprobante a Emitir", document);
        user.press("Grabar Venta");
        user.type(method, amount);
        user.press("Registrar");
        return printers.document().text();
    }

    void sell_lunch_and_drinks_to_an_uploaded_diner()
    {
        user.press("Buscar Comensal");
        fill({"peña", ""});
        user.press("ALMUERZO");
        choose_dishes();
        user.choose("Criterio", "Barra");
        user.enter("Valor a Buscar", "7750000000005");
        fill({"2", ""});
        // The sale comes to 19.00, yet 7.00 is collected for the two drinks. At the register the
        // whole lunch goes under SUBSIDIO, and the diner's own 3.00 is claimed in the settlement.
        EXPECT_TRUE(collect("BOLETA", "EFECTIVO", "7.00").contains("B002-00000001"));
    }

    void sell_to_a_passer_by()
    {
        user.tick("Cliente no Registrado");
        user.press("GASEOSA");
        collect("TICKET", "EFECTIVO", "3.50");
    }

    // The first sale, a lunch and a drink for 15.50, is annulled, and the lunch alone is sold
    // again for 12.00 on the payroll. The annulled sale keeps its row with Estado 0, while its
    // drink returns to the stock and its portions to production, as the figures at the end show.
    void sell_wrongly_annul_and_sell_again()
    {
        const auto lunch_for_pedro = [this] {
            user.enter("Identificador", "1004");
            user.press("ALMUERZO");
            choose_dishes();
        };
        lunch_for_pedro();
        user.press("GASEOSA");
        collect("TICKET", "EFECTIVO", "15.50");

        user.press("Gestión de Ventas registradas en esta caja");
        user.select_row("PEDRO");
        user.press("Anular Venta");
        user.type("Justifiación | Motivo de Anulación", "PIDIÓ DESCUENTO POR PLANILLA");
        user.press("Anular Venta");
        user.answer("Si");
        approve_as(manager.login);
        read_notice("La venta ha sido anulada");
        user.close();

        lunch_for_pedro();
        collect("TICKET", "PLANILLA", "12.00");
    }

    void close_register()
    {
        open("Cierre de Caja");
        user.press("Cerrar Caja");
        approve_as(manager.login);
        read_notice("cerrada");
        // The register began with 80.00 and took 7.00 and 3.50 in cash. Neither the annulled 15.50
        // nor the sale on the payroll adds to it.
        EXPECT_TRUE(printers.document().text().contains("custodia 90.50"));
    }

    // The auditor

    void define_sheet(const QMap<QString, QString>& points_by_criterion)
    {
        open("Fichas de Evaluación");
        user.press("Agregar");
        fill({"HIGIENE", "HIG-1"});
        // The two limits divide the percentage into classes. The evaluation below reaches 80 %,
        // which lies above the second limit of 75 and is printed as ACEPTABLE.
        user.type("Límite No Aceptable", "50");
        user.type("Límite Regular", "75");
        confirm("Grabar", "grabado");
        user.press("Agregar Seccion");
        user.keys("COCINA");
        confirm("Grabar", "grabado");
        for (const auto& [criterion, points] : points_by_criterion.asKeyValueRange()) {
            user.press("Agregar Criterio");
            user.keys(criterion);
            user.choose("Tipo de Cirterio", "CUMPLIMIENTO");
            user.type("Si", points);
            confirm("Grabar", "grabado");
        }
    }

    void evaluate(const QMap<QString, QString>& answers)
    {
        open("Evaluaciones");
        user.press("Agregar Nueva Evaluacion");
        user.pick("Ficha Evaluación", "HIGIENE");
        fill({date_text(today()), "0930"});
        user.pick("Local Evaluado", dining_hall);
        user.pick("Responsable Local", manager.surnames);
        user.type("Num. Manipuladores", "5");
        user.pick("Auditor", auditor.surnames);
        // The answer is also the label of the button to press. Si earns the points of its
        // criterion and No earns none, which here gives 8 points of 10.
        for (const auto& [criterion, answer] : answers.asKeyValueRange()) {
            user.open_row(criterion);
            user.press(answer);
        }
        user.close();
        user.press("Cerrar Evaluación");
        user.answer("Si");
        user.press("Imprimir Evalaucion");
        EXPECT_TRUE(printers.print(user).text().contains("Clasificación ACEPTABLE"));
    }

    const QDate first_day = today().addDays(1 - today().day()), tomorrow = today().addDays(1);
    const QString starter = "PAPA RELLENA", main_course = "ARROZ CON POLLO";
    test_printers printers;

private:
    QStringList with_own_password_{administrator.login};
};

void expect_the_months_figures()
{
    EXPECT_THAT(sql_rows("SELECT RazSoc, Total, Estado FROM com_venta_cab ORDER BY Correlativo"),
                ElementsAre("ANA TORRES VEGA|12.00|1", "LUIS RAMOS CHÁVEZ|12.00|1",
                            "María Flores Peña|19.00|1", "CLIENTE VARIOS / NO REGISTRADO|3.50|1",
                            "PEDRO CASTILLO RÍOS|15.50|0", "PEDRO CASTILLO RÍOS|12.00|1"));
    // Collections of annulled sales are left out, so EFECTIVO is 7.00 + 3.50 without the 15.50.
    // SUBSIDIO holds three whole lunches of 12.00.
    EXPECT_THAT(
        sql_rows("SELECT Desc_Corta, SUM(Monto) FROM com_venta_cobros JOIN ctb_mpagcob USING (Id_Medio) "
                 "JOIN com_venta_cab v USING (Id_Venta) WHERE v.Estado = 1 GROUP BY 1 ORDER BY 1"),
        ElementsAre("EFECTIVO|10.50", "PLANILLA|12.00", "SUBSIDIO|36.00"));
    // The 300.00 first put in and the 10.50 of cash sales. The 80.00 that the register started
    // with came from the fund itself and does not raise it.
    EXPECT_EQ(sql_text("SELECT Saldo FROM ope_fondos"), "310.50");

    // Bought for 100 portions and cooked for 20; of 24 drinks, 3 stay sold.
    EXPECT_EQ(sql_text("SELECT Afecto, Impuesto, Saldo FROM ctb_docxpagar"), "300.0000|54.0000|354.0000");
    // After the cooking, ARROZ is left with 10000 - 2000 grams, PAPA with 15 - 3 kilograms and
    // POLLO with 25 - 5.
    EXPECT_THAT(sql_rows("SELECT Desc_Corta, ROUND(Cantidad, 2) FROM log_stocks JOIN log_items USING "
                         "(Id_Item) ORDER BY 1"),
                ElementsAre("ARROZ|8000.00", "GASEOSA|21.00", "PAPA|12.00", "POLLO|20.00"));
    // One row for each of the two dishes. Five lunches were entered, and the annulled one no
    // longer counts.
    EXPECT_THAT(sql_rows("SELECT Cantd_Despachada FROM prd_despacho_produccion"), ElementsAre("4", "4"));

    // The employer owes 75 % of three lunches; the workers owe the rest, and the lunch put on the payroll.
    EXPECT_EQ(sql_text("SELECT COUNT(*), SUM(Empr_Total), SUM(Empl_Total), Estado FROM ope_liquida_det "
                       "JOIN ope_liquida_cab USING (Id_Liquidacion) GROUP BY Estado"),
              "4|27.00|21.00|3");
    // The totals contain the tax: 48.00 / 1.18 leaves 40.68, so 7.32 of it is tax, and 7.00
    // contains 1.07 in the same way. The credited invoice ends in N, while its replacement and the
    // credit note stand at A.
    EXPECT_THAT(
        sql_rows("SELECT Serie, NumComprob, Total_IGV, Importe_Total, Estado_Snt FROM ctb_docemitidos_cab "
                 "ORDER BY 1, 2"),
        ElementsAre("B002|00000001|1.07|7.00|A", "F001|00000001|7.32|48.00|N", "F001|00000002|7.32|48.00|A",
                    "FC01|00000001|7.32|48.00|A"));
    EXPECT_EQ(sql_text("SELECT Punt_Obtenido, Porc_Obtenido FROM cld_evaluacion_cab"), "8|80.00");
}

// The order of the turns follows what each step needs from the others: the site and the positions
// before the staff, items before recipes, recipes before the menus, series before sales, the
// approved order before the goods, and the sales before their settlement. The buyer and the
// manager each return for a second turn, because each needs what the other has finished in
// between.
TEST_F(whole_month, from_an_empty_installation_to_books_that_balance)
{
    ASSERT_NO_FATAL_FAILURE(install());

    start_as(administrator);
    add_dining_hall();
    add_positions({cashier.position, buyer.position, accountant.position});
    for (const employee& person : {manager, cashier, buyer, accountant, auditor}) {
        hire(person);
        give_access(person);
    }

    start_as(buyer);
    add_items();
    add_recipe(starter, "ENTRADAS", {{"PAPA", "0.15"}});
    add_recipe(main_course, "FONDO", {{"ARROZ", "100"}, {"POLLO", "0.25"}});

    start_as(accountant);
    add_series(office, {{"F001", "FACTURA"}, {"FC01", "NOTA DE CRÉDITO"}});
    add_series(dining_hall, {{"B002", "BOLETA"}, {"T002", "TICKET"}});
    add_client();
    upload_diners();
    add_diner_without_subsidy();

    start_as(manager);
    open_fund("300.00");
    arrange_panel();
    programme_lunch(today(), "20");
    programme_lunch(tomorrow, "100");
    require_tomorrows_menu_and_drinks();

    start_as(buyer);
    add_supplier();
    approve_requirement();
    order({{"ARROZ", "4"}, {"GASEOSA", "15"}, {"PAPA", "100"}, {"POLLO", "8"}});

    start_as(manager);
    receive_the_order();
    cook();

    start_as(cashier);
    open_register("80.00");
    serve_queue({"41000001", "41000002"});
    sell_lunch_and_drinks_to_an_uploaded_diner();
    sell_to_a_passer_by();
    sell_wrongly_annul_and_sell_again();
    close_register();

    start_as(accountant);
    settle();
    invoice_and_send("CONTADO", "F001-00000001");
    credit("F001-00000001");
    invoice_and_send("30 DÍAS", "F001-00000002");

    start_as(auditor);
    define_sheet({{"MESAS LIMPIAS", "8"}, {"UNIFORME COMPLETO", "2"}});
    evaluate({{"MESAS LIMPIAS", "Si"}, {"UNIFORME COMPLETO", "No"}});

    expect_the_months_figures();
    expect_books_balance();
}

} // namespace
} // namespace morvel
