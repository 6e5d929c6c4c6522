-- The rows that a new shop starts with. new_data.cpp adds the first account, the countries, the years
-- and the size labels.

-- The entries that the search filters take for "any".
INSERT INTO COLORES (COD_CO, NOMBRE) VALUES (1, 'TODOS');
INSERT INTO TEMPORADAS (COD_TEM, NOMBRE) VALUES (1, 'TODAS');
INSERT INTO FAMILIAS (COD_FA, NOMBRE, TIPO) VALUES (1, 'TODAS', 'Z'), (2, 'TODAS', 'T'), (3, 'TODAS', 'C');
INSERT INTO MARCAS (COD_MA, NOMBRE, TIPO) VALUES (1, 'TODAS', 'Z'), (2, 'TODAS', 'T'), (3, 'TODAS', 'C');

INSERT INTO TIPPROVEEDOR (COD_TIP, NOMBRE) VALUES (1, 'GENERAL');
INSERT INTO DBFPAG (PAGNOMBRE) VALUES ('CONTADO'), ('TRANSFERENCIA'), ('TRANSFERIR');
INSERT INTO IVAS (NOMBRE, VALOR) VALUES ('0', 0), ('4', 400), ('10', 1000), ('21', 2100);

INSERT INTO CONTENEDOR (EXISTEN, PRECIO, PALABRA) VALUES (1, 'ESTANDAR', 'CENTRIFUGA');
INSERT INTO EMPRESA (IVAV) VALUES (2100);
INSERT INTO TPV DEFAULT VALUES;

INSERT INTO PROVINCIAS (CP, PROVINCIA) VALUES
    ('01', 'ÁLAVA'), ('02', 'ALBACETE'), ('03', 'ALICANTE'), ('04', 'ALMERÍA'),
    ('05', 'ÁVILA'), ('06', 'BADAJOZ'), ('07', 'ISLAS BALEARES'), ('08', 'BARCELONA'),
    ('09', 'BURGOS'), ('10', 'CÁCERES'), ('11', 'CÁDIZ'), ('12', 'CASTELLÓN'),
    ('13', 'CIUDAD REAL'), ('14', 'CÓRDOBA'), ('15', 'A CORUÑA'), ('16', 'CUENCA'),
    ('17', 'GIRONA'), ('18', 'GRANADA'), ('19', 'GUADALAJARA'), ('20', 'GIPUZKOA'),
    ('21', 'HUELVA'), ('22', 'HUESCA'), ('23', 'JAÉN'), ('24', 'LEÓN'),
    ('25', 'LLEIDA'), ('26', 'LA RIOJA'), ('27', 'LUGO'), ('28', 'MADRID'),
    ('29', 'MÁLAGA'), ('30', 'MURCIA'), ('31', 'NAVARRA'), ('32', 'OURENSE'),
    ('33', 'ASTURIAS'), ('34', 'PALENCIA'), ('35', 'LAS PALMAS'), ('36', 'PONTEVEDRA'),
    ('37', 'SALAMANCA'), ('38', 'SANTA CRUZ DE TENERIFE'), ('39', 'CANTABRIA'), ('40', 'SEGOVIA'),
    ('41', 'SEVILLA'), ('42', 'SORIA'), ('43', 'TARRAGONA'), ('44', 'TERUEL'),
    ('45', 'TOLEDO'), ('46', 'VALENCIA'), ('47', 'VALLADOLID'), ('48', 'BIZKAIA'),
    ('49', 'ZAMORA'), ('50', 'ZARAGOZA'), ('51', 'CEUTA'), ('52', 'MELILLA');
