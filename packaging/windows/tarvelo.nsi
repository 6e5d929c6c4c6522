; The Spanish installer of Tarvelo for Windows. packaging/windows/deploy builds it with
;   makensis -DVERSION=... -DPROGRAM=<the folder Tarvelo> -DICON=<tarvelo.ico> -DUNINSTALL_FILES=<list>
;            -DOUTFILE=... tarvelo.nsi
;
; It puts the program in a folder of the user's choice, then makes a new shop folder (with
; tarvelo-setup.exe) or joins one that exists, which it never changes, and leaves shortcuts that start
; Tarvelo in the shop folder. The uninstaller removes the program and its shortcuts, never a shop's data.
;
; Silently: Tarvelo-VERSION-instalar.exe /S [/TIENDA="C:\Tienda"] [/UNIRSE] [/D=C:\Program Files\Tarvelo]
; makes a new shop in C:\Tienda unless told otherwise; /UNIRSE joins the shop of /TIENDA instead. /D
; must come last and is not quoted. The exit code is 0 when all went well, 2 when the shop folder
; was refused and 3 when the new shop could not be made.

Unicode true
; A 64-bit installer for a 64-bit program; it also runs where Wine has no 32-bit side.
Target amd64-unicode
SetCompressor /SOLID lzma
RequestExecutionLevel admin
ManifestDPIAware true

!include MUI2.nsh
!include nsDialogs.nsh
!include LogicLib.nsh
!include FileFunc.nsh
!include WordFunc.nsh
!include x64.nsh

!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Tarvelo"
!define SHOP_FILE "Base de Datos\BRISONDO.DBC"

Name "Tarvelo"
OutFile "${OUTFILE}"
InstallDir "$PROGRAMFILES64\Tarvelo"
BrandingText "Tarvelo ${VERSION}"
VIProductVersion "${VERSION}.0.0.0"
VIAddVersionKey /LANG=1034 "ProductName" "Tarvelo"
VIAddVersionKey /LANG=1034 "FileDescription" "Instalador de Tarvelo"
VIAddVersionKey /LANG=1034 "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=1034 "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=1034 "LegalCopyright" ""

Var Shop
Var Join
Var ShopEdit
Var NewChoice
Var JoinChoice

!define MUI_ABORTWARNING
!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!insertmacro MUI_PAGE_WELCOME
!insertmacro MUI_PAGE_DIRECTORY
Page custom ShopPage ShopPageLeave
!insertmacro MUI_PAGE_INSTFILES
!define MUI_FINISHPAGE_RUN
!define MUI_FINISHPAGE_RUN_TEXT "Abrir Tarvelo"
!define MUI_FINISHPAGE_RUN_FUNCTION StartTarvelo
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "Spanish"

Function .onInit
    ${IfNot} ${RunningX64}
        MessageBox MB_ICONSTOP "Tarvelo necesita Windows de 64 bits."
        Abort
    ${EndIf}
    SetRegView 64
    StrCpy $Shop "C:\Tienda"
    StrCpy $Join 0
    ${GetParameters} $R0
    ; Quoted as /TIENDA="C:\Mi tienda" or as "/TIENDA=C:\Mi tienda", the folder is the same: no path
    ; holds a quote, and an option ends where " /" begins.
    ${WordReplace} $R0 '"' "" "+" $R0
    ClearErrors
    ${GetOptions} $R0 "/TIENDA=" $R1
    ${IfNot} ${Errors}
        StrCpy $Shop $R1
    ${EndIf}
    ClearErrors
    ${GetOptions} $R0 "/UNIRSE" $R1
    ${IfNot} ${Errors}
        StrCpy $Join 1
    ${EndIf}
FunctionEnd

; What is wrong with the shop folder chosen, in $R9, or "" when it will do.
Function CheckShop
    StrCpy $R9 ""
    ${If} $Shop == ""
        StrCpy $R9 "Indique la carpeta de la tienda."
    ${ElseIf} $Shop == $INSTDIR
        StrCpy $R9 "La tienda no puede estar en la misma carpeta que el programa."
    ${ElseIf} $Join == 1
        ${IfNot} ${FileExists} "$Shop\${SHOP_FILE}"
            StrCpy $R9 "En $Shop no hay ninguna tienda de Tarvelo."
        ${EndIf}
    ${ElseIf} ${FileExists} "$Shop\${SHOP_FILE}"
        StrCpy $R9 "En $Shop ya hay una tienda. Para trabajar con ella, elija $\"Unirse a una tienda que ya existe$\"."
    ${EndIf}
FunctionEnd

Function ShopPage
    !insertmacro MUI_HEADER_TEXT "Carpeta de la tienda" "Dónde guarda Tarvelo los datos de la tienda."
    nsDialogs::Create 1018
    Pop $0
    ${If} $0 == error
        Abort
    ${EndIf}
    ${NSD_CreateRadioButton} 0 0 100% 12u "Crear una tienda nueva"
    Pop $NewChoice
    ${NSD_CreateRadioButton} 0 16u 100% 12u "Unirse a una tienda que ya existe (otro puesto sobre una carpeta compartida)"
    Pop $JoinChoice
    ${NSD_CreateLabel} 0 40u 100% 10u "Carpeta de la tienda:"
    Pop $0
    ${NSD_CreateDirRequest} 0 52u 78% 13u "$Shop"
    Pop $ShopEdit
    ${NSD_CreateBrowseButton} 80% 51u 20% 15u "Examinar..."
    Pop $0
    ${NSD_OnClick} $0 BrowseShop
    ${NSD_CreateLabel} 0 76u 100% 50u "Una tienda nueva empieza con el usuario ADMIN y la contraseña ADMIN (o la que diga la variable TARVELO_CLAVE_INICIAL): cámbiela nada más entrar, en Fichas > Empleados.$\r$\n$\r$\nAl unirse a una tienda que ya existe, el instalador no cambia nada en su carpeta."
    Pop $0
    ${If} $Join == 1
        ${NSD_Check} $JoinChoice
    ${Else}
        ${NSD_Check} $NewChoice
    ${EndIf}
    nsDialogs::Show
FunctionEnd

Function BrowseShop
    ${NSD_GetText} $ShopEdit $0
    nsDialogs::SelectFolderDialog "Carpeta de la tienda" $0
    Pop $0
    ${If} $0 != error
        ${NSD_SetText} $ShopEdit $0
    ${EndIf}
FunctionEnd

Function ShopPageLeave
    ${NSD_GetText} $ShopEdit $Shop
    ${NSD_GetState} $JoinChoice $0
    ${If} $0 == ${BST_CHECKED}
        StrCpy $Join 1
    ${Else}
        StrCpy $Join 0
    ${EndIf}
    Call CheckShop
    ${If} $R9 != ""
        MessageBox MB_ICONEXCLAMATION $R9
        Abort
    ${EndIf}
FunctionEnd

; Stops the installation with a message, or silently with an exit code.
!macro Fail code text
    ${If} ${Silent}
        SetErrorLevel ${code}
    ${Else}
        MessageBox MB_ICONSTOP "${text}"
    ${EndIf}
    DetailPrint "${text}"
    Abort
!macroend

Section
    SetShellVarContext all
    Call CheckShop
    ${If} $R9 != ""
        !insertmacro Fail 2 $R9
    ${EndIf}

    SetOutPath "$INSTDIR"
    File /r "${PROGRAM}\*.*"
    WriteUninstaller "$INSTDIR\desinstalar.exe"

    ${If} $Join == 0
        DetailPrint "Creando la tienda en $Shop"
        nsExec::ExecToLog '"$INSTDIR\tarvelo-setup.exe" "$Shop"'
        Pop $0
        ${If} $0 != 0
            !insertmacro Fail 3 "No se pudo crear la tienda en $Shop."
        ${EndIf}
    ${EndIf}

    ; A shortcut's working folder is the output folder when it is made: the shop's.
    SetOutPath "$Shop"
    CreateDirectory "$SMPROGRAMS\Tarvelo"
    CreateShortCut "$SMPROGRAMS\Tarvelo\Tarvelo.lnk" "$INSTDIR\tarvelo.exe"
    CreateShortCut "$DESKTOP\Tarvelo.lnk" "$INSTDIR\tarvelo.exe"
    SetOutPath "$INSTDIR"
    CreateShortCut "$SMPROGRAMS\Tarvelo\Desinstalar Tarvelo.lnk" "$INSTDIR\desinstalar.exe"
    CreateShortCut "$SMPROGRAMS\Tarvelo\Guía de la tienda.lnk" "$INSTDIR\guia.html"

    WriteRegStr HKLM "Software\Tarvelo" "Tienda" "$Shop"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayName" "Tarvelo"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\tarvelo.exe"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\desinstalar.exe"'
    WriteRegStr HKLM "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\desinstalar.exe" /S'
    WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoModify" 1
    WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoRepair" 1
SectionEnd

Function StartTarvelo
    SetOutPath "$Shop"
    Exec '"$INSTDIR\tarvelo.exe"'
FunctionEnd

Function un.onInit
    SetRegView 64
FunctionEnd

; The program's own files, one by one: whatever else is in its folder, a shop's data above all, stays.
Section "Uninstall"
    SetShellVarContext all
    Delete "$SMPROGRAMS\Tarvelo\Tarvelo.lnk"
    Delete "$SMPROGRAMS\Tarvelo\Desinstalar Tarvelo.lnk"
    Delete "$SMPROGRAMS\Tarvelo\Guía de la tienda.lnk"
    RMDir "$SMPROGRAMS\Tarvelo"
    Delete "$DESKTOP\Tarvelo.lnk"
!include "${UNINSTALL_FILES}"
    Delete "$INSTDIR\desinstalar.exe"
    RMDir "$INSTDIR"
    DeleteRegKey HKLM "Software\Tarvelo"
    DeleteRegKey HKLM "${UNINSTALL_KEY}"
SectionEnd
