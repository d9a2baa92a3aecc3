/*
 * Meldingen van Kroostvergoeding 2008.
 *
 * Elke melding: #define MSG_naam nummer //"tekst"
 * In de tekst geeft \n een nieuwe regel en \" een aanhalingsteken. Een %s
 * wordt door het programma letterlijk vervangen (bijvoorbeeld door een
 * bestandsnaam); een ander %-teken betekent niets bijzonders.
 * Teksten die achter elkaar worden getoond, beginnen zelf met hun witregel.
 */
#ifndef MELDING_H
#define MELDING_H

/* Controles van ingevulde gegevens */
#define MSG_BSN_ONJUIST               1000 //"Dit burgerservicenummer is niet juist. Controleer het nummer en vul het opnieuw in."
#define MSG_DATUM_ONJUIST             1001 //"Deze datum bestaat niet. Vul de datum in als dag, maand en jaar (DDMMJJJJ), bijvoorbeeld 01012008."
#define MSG_PERIODE_BEGIN             1002 //"De begindatum ligt na de einddatum. Pas de begindatum aan."
#define MSG_PERIODE_EIND              1003 //"De einddatum ligt vóór de begindatum. Pas de einddatum aan."
#define MSG_DAGMAAND_ONJUIST          1005 //"Deze dag en maand bestaan niet. Vul de dag en de maand in als DDMM, bijvoorbeeld 3112."
#define MSG_TIJD_ONJUIST              1010 //"Dit tijdstip is niet juist. Vul uren, minuten en seconden in als UU:MM:SS."
#define MSG_JAAR_TE_LAAT              1011 //"Dit jaartal ligt te ver in de toekomst. Controleer de datum."
#define MSG_JAAR_TE_VROEG             1012 //"Dit jaartal ligt te ver in het verleden. Controleer de datum."
#define MSG_GETAL_ONJUIST             1013 //"Dit getal is niet juist of te groot. Vul alleen cijfers in, zo nodig met een komma."
#define MSG_DATUM_NA_2008             1014 //"Een datum na 2008 is hier niet toegestaan. Controleer het jaartal."
#define MSG_EIGEN_GEGEVENS_PARTNER    1015 //"Dit bestand bevat de gegevens van de aanvrager zelf. U kunt deze gegevens niet overnemen als gegevens van uw partner."

/* Hulpteksten bij invoervelden en kolommen */
#define MSG_TIP_BSN                   1301 //"Burgerservicenummer invoerveld, 9 cijfers"
#define MSG_TIP_BEDRAG_EURO           1302 //", in hele euro's"
#define MSG_TIP_BEDRAG_CENTEN         1303 //", in euro's en centen"
#define MSG_TIP_BEREKEND_BEDRAG       1304 //"Berekend bedrag, dit kunt u niet wijzigen"
#define MSG_TIP_ZONDER_DECIMALEN      1305 //" (zonder cijfers achter de komma)"
#define MSG_KOLOM_BSN                 1401 //"Burgerservicenummer"
#define MSG_KOLOM_NAAM                1402 //"Naam"

/* Uitvoering van het programma: vier tekens, ook opgeslagen in elke aanvraag */
#define MSG_UITVOERING                1500 //"QVQV"

/* Schermen en titels */
#define MSG_SCHERM_NIET_BESCHIKBAAR   1602 //"Het scherm \"%s\" is op dit moment niet beschikbaar. Of u het kunt invullen, hangt af van uw antwoorden op de schermen ervoor."
#define MSG_TITEL_LET_OP              1810 //"Let op!"
#define MSG_INFORMATIE_SLOT           1820 //"\nKroostvergoeding 2008 is een programma van het Tarvelonkantoor."

/* Aanvraag van een ander jaar of een ander programma openen */
#define MSG_ANDER_JAAR                1900 //"Dit bestand is gemaakt met het programma van een ander jaar."
#define MSG_ANDER_PROGRAMMA           1901 //"Dit bestand is gemaakt met een ander programma."
#define MSG_ANDER_PROGRAMMA_EN_JAAR   1902 //"Dit bestand is gemaakt met een ander programma van een ander jaar."
#define MSG_OMZETTEN                  1903 //"\n\nHet programma neemt de gegevens over in een nieuwe aanvraag voor 2008 en bewaart die onder een nieuwe naam. Het oorspronkelijke bestand blijft ongewijzigd."
#define MSG_OMZETTEN_DOORGAAN         1904 //"\n\nWilt u doorgaan?"

/* Fouten bij het lezen en bewaren van bestanden */
#define MSG_BESTAND_NIET_OPENEN       2000 //"Het bestand %s kan niet worden geopend. Misschien bestaat het niet of is het in gebruik."
#define MSG_BESTAND_NIET_AANMAKEN     2001 //"Het bestand %s kan niet worden aangemaakt. Controleer of de naam juist is en of u in deze map mag schrijven."
#define MSG_BESTAND_SCHRIJFFOUT       2002 //"Het bestand %s kon niet volledig worden bewaard. Controleer of er genoeg ruimte op de schijf is."
#define MSG_BESTAND_ONBEKEND          2003 //"Het bestand %s is geen aanvraag van dit programma, of het is beschadigd."
#define MSG_BESTAND_LEESFOUT          2004 //"Bij het lezen van het bestand %s is een fout opgetreden. Het bestand is mogelijk beschadigd."
#define MSG_AANVRAAG_BESTAAT_NIET     2005 //"Deze aanvraag bestaat niet (meer)."
#define MSG_LAATSTE_AANVRAAG_ONLEESBAAR 2006 //"\n\nDit is de aanvraag die u de vorige keer gebruikte. Het programma begint nu met een lege aanvraag. Het bestand zelf blijft zoals het is."
#define MSG_MAP_ONLEESBAAR            2007 //"Het programma kan de map %s niet lezen. Daarom bewaart het daar niets: wat u nu invult, wordt niet bewaard. Vraag zo nodig uw systeembeheerder om hulp."
#define MSG_BESTAND_ANDERE_VERSIE     2010 //"Het bestand %s kan met deze versie van het programma niet worden gelezen."
#define MSG_BESTAND_CONTROLEGETAL     2030 //"Het bestand %s is beschadigd: het controlegetal klopt niet."
#define MSG_BESTAND_ALLEEN_LEZEN      2040 //"Het bestand %s is alleen-lezen. Uw wijzigingen kunnen niet worden bewaard."
#define MSG_BESTAND_NIET_VERVANGEN    2041 //"Het bestand %s kon niet worden bewaard, omdat u het niet mag vervangen. Misschien is het van een andere gebruiker."
#define MSG_BESTAND_NIET_BEWAARD      2042 //"Het bestand %s kon niet worden bewaard, omdat er een fout optrad bij het schrijven. Probeer het later opnieuw."
#define MSG_BESTAND_IS_MAP            2043 //"Het bestand %s kan niet worden bewaard: op die plaats staat een map (of iets anders dat geen gewoon bestand is). Uw wijzigingen zijn niet bewaard. Geef die map een andere naam of verplaats hem, en bewaar dan opnieuw."

/* Aanvragen beheren */
#define MSG_AANVRAAG_BESTAAT_AL       2100 //"Er is al een aanvraag met dit burgerservicenummer."
#define MSG_BESTAAND_DOORGAAN         2102 //"\n\nWilt u doorgaan?"
#define MSG_BESTAND_VERWIJDEREN       2103 //"Wilt u het gekozen bestand verwijderen?\nEen verwijderd bestand kunt u niet terughalen."
#define MSG_OPEN_BESTAND_VERWIJDEREN  2104 //"U kunt de aanvraag die nu geopend is niet verwijderen."
#define MSG_NIEUWE_AANVRAAG           2106 //"\n\nWilt u een nieuwe aanvraag beginnen?"
#define MSG_AANVRAAG_OVERSCHRIJVEN    2107 //"\nAls u doorgaat, wordt die aanvraag overschreven."
#define MSG_GEEN_VORIG_JAAR           2109 //"Er zijn geen aanvragen van vorig jaar gevonden.\n\nKies OK om zelf een bestand te zoeken, of Annuleren om verder te gaan zonder gegevens over te nemen."
#define MSG_BSN_HEEFT_AL_AANVRAAG     2110 //"Er is al een aanvraag met dit burgerservicenummer. Als u deze aanvraag bewaart, wordt die andere aanvraag overschreven."
#define MSG_TITEL_OPENEN              2201 //"Aanvraag openen"
#define MSG_TITEL_VORIG_JAAR          2202 //"Gegevens overnemen uit een aanvraag van vorig jaar"

/* Vragen bij het verlaten van een scherm */
#define MSG_WIJZIGINGEN_VERLOREN      2402 //"U hebt gegevens gewijzigd die nog niet zijn bewaard. Als u doorgaat, gaan deze wijzigingen verloren.\n\nKies OK om door te gaan of Annuleren om terug te gaan."
#define MSG_WIJZIGINGEN_BEWAREN       2403 //"U hebt gegevens op dit scherm gewijzigd. Wilt u de wijzigingen bewaren?\n\nKies Ja om te bewaren, Nee om de wijzigingen ongedaan te maken of Annuleren om op dit scherm te blijven."
#define MSG_HINT_WAARSCHUWING         2404 //"\n\nKies Ja om door te gaan of Nee om uw antwoord aan te passen."
#define MSG_HINT_WAARSCHUWING_HULP    2405 //"\n\nKies Ja om door te gaan of Nee om uw antwoord aan te passen. Kies Help voor meer uitleg."
#define MSG_BEDRAG_TE_GROOT           2410 //"Een berekend bedrag is te groot om te tonen."
#define MSG_CONTROLEER_BEDRAGEN       2411 //"\nControleer de bedragen die u hebt ingevuld."
#define MSG_BEDRAG_CONTACT            2412 //"\nKlopt alles wat u hebt ingevuld? Neem dan contact op met het Tarvelonkantoor."

/* Knoppen */
#define MSG_KNOP_BEVESTIGEN           2501 //"Uw gegevens bevestigen"
#define MSG_KNOP_AFDRUKKEN            2502 //"Afdruk maken voor eigen gebruik"
#define MSG_KNOP_REKENMACHINE         2503 //"Rekenmachine gebruiken"
#define MSG_KNOP_HULP                 2504 //"Aanvullende informatie (F1)"
#define MSG_KNOP_OPENEN               2505 //"Nieuwe of bestaande aanvraag openen (F5)"
#define MSG_KNOP_STOPPEN              2506 //"Programma stoppen"
#define MSG_KNOP_INSTELLINGEN         2509 //"Instellingen en (versie-)informatie (F2)"
#define MSG_TOELICHTING_WEERGEVEN     2510 //"Toelichting weergeven"
#define MSG_TOELICHTING_VERBERGEN     2511 //"Toelichting verbergen"

/* Verzendwijze, midden in een zin */
#define MSG_WIJZE_DISKETTE            2530 //"op diskette"
#define MSG_WIJZE_INTERNET            2531 //"via internet"
#define MSG_WIJZE_POST                2532 //"per post"

/* Status in het overzicht van aanvragen; de datum volgt direct */
#define MSG_STATUS_DISKETTE           2540 //"Op diskette gezet op "
#define MSG_STATUS_VERZONDEN          2541 //"Verzonden op "
#define MSG_STATUS_AFGEDRUKT          2542 //"Afgedrukt op "

/* Afdrukken naar een bestand */
#define MSG_AFDRUKBESTAND_BESTAAT     2918 //"Dit bestand bestaat al. Wilt u het overschrijven?"
#define MSG_AFDRUKBESTAND_GEMAAKT     2919 //"De afdruk is bewaard in het bestand %s."
#define MSG_AFDRUKBESTAND_NIET_EIGEN  2920 //"In het bestand %s kan de afdruk niet worden bewaard: het is een verwijzing naar een ander bestand, of het is niet van u. Kies een andere naam."
#define MSG_AFDRUKBESTAND_GEEN_BESTAND 2921 //"In %s kan de afdruk niet worden bewaard: dat is geen gewoon bestand, maar bijvoorbeeld een map. Kies een andere naam."

/* Verzenden */
#define MSG_TITEL_VERZENDEN           3501 //"@@</txt.HfdLtr_Aanvraag_Wijziging()> verzenden"
#define MSG_VERZENDEN_MISLUKT         3515 //"Het verzenden is niet gelukt (foutcode %s). Uw @@</txt.Aanvraag_Wijziging()> is niet ontvangen. Probeer het later opnieuw."
#define MSG_AANVRAAG_NIET_KLAAR       3516 //"Het programma kon uw gegevens niet klaarmaken om te verzenden. Er is niets verzonden. Het programma is mogelijk niet goed geïnstalleerd. Installeer het programma opnieuw."
#define MSG_VERBINDING_GEEN_MAP       3517 //"Het programma kan in de map %s geen afgeschermde map maken voor de verbinding met het verzendprogramma. Uw @@</txt.Aanvraag_Wijziging()> is niet verzonden. Controleer of u in die map mag schrijven en of de schijf niet vol is."
#define MSG_VERZENDER_INSTELLINGEN    3520 //"Het verzendprogramma kan zijn instellingen niet lezen (foutcode %s). Uw @@</txt.Aanvraag_Wijziging()> is niet verzonden. Installeer het programma opnieuw."
#define MSG_VERZENDER_GEGEVENS        3521 //"Het verzendprogramma heeft uw @@</txt.Aanvraag_Wijziging()> niet goed van het programma gekregen (foutcode %s). Uw @@</txt.Aanvraag_Wijziging()> is niet verzonden. Probeer het opnieuw."
#define MSG_VERZENDEN_GEEN_VERBINDING 3522 //"Er is geen verbinding met het Tarvelonkantoor (foutcode %s). Uw @@</txt.Aanvraag_Wijziging()> is niet verzonden. Controleer uw internetverbinding en probeer het later opnieuw."
#define MSG_VERZENDEN_CERTIFICAAT     3523 //"De ontvanger kon niet bewijzen dat hij het Tarvelonkantoor is (foutcode %s). Uw @@</txt.Aanvraag_Wijziging()> is niet verzonden."
#define MSG_VERZENDEN_GEWEIGERD       3524 //"Het Tarvelonkantoor heeft uw @@</txt.Aanvraag_Wijziging()> niet aangenomen: %s"
#define MSG_VERZENDEN_TE_LAAT         3525 //"Het Tarvelonkantoor heeft niet op tijd geantwoord (foutcode %s). Uw @@</txt.Aanvraag_Wijziging()> is mogelijk niet ontvangen. Probeer het later opnieuw."
#define MSG_VERZENDEN_ONBEGRIJPELIJK  3526 //"Het antwoord van het Tarvelonkantoor is niet te begrijpen (foutcode %s). Uw @@</txt.Aanvraag_Wijziging()> is mogelijk niet ontvangen. Probeer het later opnieuw."
#define MSG_VERZENDEN_DIGID_ONJUIST   3527 //"Het Tarvelonkantoor heeft uw @@</txt.Aanvraag_Wijziging()> niet aangenomen: een DigiD-gebruikersnaam of wachtwoord is niet juist. Controleer ze en verzend uw @@</txt.Aanvraag_Wijziging()> opnieuw."
#define MSG_VERZENDEN_TE_DRUK         3528 //"Het Tarvelonkantoor is op dit moment te druk (foutcode %s). Uw @@</txt.Aanvraag_Wijziging()> is niet verzonden. Probeer het later opnieuw."
#define MSG_VERZENDER_ONVEILIG        3529 //"Het verzendprogramma gebruikt het bestand %s niet, omdat anderen dan u het kunnen wijzigen. Uw @@</txt.Aanvraag_Wijziging()> is niet verzonden. Installeer het programma opnieuw."
#define MSG_VERZENDEN_ONTVANGEN       3530 //"Uw @@</txt.Aanvraag_Wijziging()> is verzonden en door het Tarvelonkantoor ontvangen. Uw ontvangstbewijs: %s"

/* Onbekende melding */
#define MSG_ONBEKENDE_MELDING         4100 //"Er is een melding gevraagd die niet bestaat. Het programma is mogelijk niet goed geïnstalleerd."

/* Ondertekenen */
#define MSG_ONDERTEKENEN_PINCODE      5510 //"U ondertekent met een pincode. Gebruik de pincode van vijf cijfers die u per brief van het Tarvelonkantoor hebt ontvangen."

/* Verzendtermijn, stoppen en wijzigen na verzenden */
#define MSG_VERZENDTERMIJN_VOORBIJ    15238 //"U kunt een aanvraag over 2008 met dit programma verzenden tot en met 31 maart 2010. Daarna kan dat niet meer."
#define MSG_VERZENDEN_GESLOTEN        15239 //"Een aanvraag, wijziging of stopzetting over 2008 kunt u met dit programma niet meer verzenden. Dat kon tot en met 31 maart 2010. U kunt uw gegevens nog wel invullen, bewaren en afdrukken voor uw eigen administratie."
#define MSG_STOPPEN_VRAAG             15343 //"Wilt u het programma nu stoppen?"
#define MSG_STOPPEN_ZEKER             15344 //"Weet u zeker dat u het programma wilt stoppen?"
#define MSG_VERZENDEN_NIET_MOGELIJK   15345 //"Met deze versie van het programma kunt u niet verzenden."
#define MSG_STOPPEN_NIET_KLAAR        15353 //"Uw @@</txt.Aanvraag_Wijziging()> is nog niet helemaal ingevuld. Wat al bewaard is, blijft bewaard: het programma bewaart uw gegevens als u een scherm met Akkoord afsluit. U kunt later verdergaan.\n\n"
#define MSG_STOPPEN_NIET_BEWAARD      15354 //"Uw laatste wijzigingen zijn niet bewaard, omdat het bestand %s niet kon worden bewaard. Als u nu stopt, gaan ze verloren.\n\nWilt u toch stoppen? Kies Nee om in het programma te blijven."
#define MSG_STOPPEN_VERZONDEN         15365 //"Uw @@</txt.Aanvraag_Wijziging()> is verzonden.\n\n"
#define MSG_AL_VERZONDEN              15397 //"Deze @@</txt.Aanvraag_Wijziging()> is al verzonden. U kunt de gegevens daarom niet meer wijzigen."
#define MSG_AL_ONDERTEKEND            15403 //"U hebt uw @@</txt.Aanvraag_Wijziging()> al ondertekend en bevestigd. Daarom kunt u de gegevens niet meer wijzigen."
#define MSG_REKENINGNUMMER_ONJUIST    15404 //"Het rekeningnummer %s is niet juist. Controleer het nummer en vul het opnieuw in."

/* Afdrukken */
#define MSG_AFDRUK_OPMAAKFOUT         16119 //"De afdruk kan niet worden gemaakt, omdat de opmaak van de afdruk een fout bevat."
#define MSG_TITEL_AFDRUKKEN           16151 //"Afdruk maken"
#define MSG_AFDRUK_EIGEN_GEBRUIK      16152 //"Let op: deze afdruk is alleen voor uw eigen administratie. Stuur hem niet op."
#define MSG_AFDRUK_NAAM               16153 //"Naam: "
#define MSG_AFDRUK_BSN                16154 //"Burgerservicenummer: "
#define MSG_AFDRUK_NIET_GESTART       16217 //"De afdruk kan niet worden gestart. Controleer of er een printer is geïnstalleerd en ingeschakeld."

#endif
