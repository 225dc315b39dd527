-- A veterinary clinic's database, written by hand for MariaDB (not by our generator): the same
-- tables, columns and keys as reverse_clinic_postgresql.sql (reverse_clinic.facts lists them),
-- with auto_increment columns, composite keys, self-references, several foreign keys between the
-- same tables, nullable foreign keys, column and table checks, defaults, views, triggers, a
-- procedure, a function, an index on a column prefix, names beyond ASCII and grants.
SET NAMES utf8mb4;

CREATE TABLE country (
  code CHAR(2) PRIMARY KEY,
  name VARCHAR(80) NOT NULL UNIQUE
) DEFAULT CHARSET=utf8mb4;

CREATE TABLE `pobočka` (
  id INT AUTO_INCREMENT PRIMARY KEY,
  `název` VARCHAR(100) NOT NULL,
  country_code CHAR(2) NOT NULL,
  manager_id INT,
  opened_on DATE DEFAULT (CURRENT_DATE),
  CONSTRAINT fk_branch_country FOREIGN KEY (country_code) REFERENCES country (code)
) DEFAULT CHARSET=utf8mb4;

CREATE TABLE staff (
  id INT AUTO_INCREMENT PRIMARY KEY,
  branch_id INT NOT NULL,
  supervisor_id INT,
  first_name VARCHAR(40) NOT NULL,
  last_name VARCHAR(60) NOT NULL,
  email VARCHAR(120),
  salary DECIMAL(10, 2),
  CONSTRAINT uq_staff_email UNIQUE (email),
  CONSTRAINT ck_staff_salary CHECK (salary >= 0),
  CONSTRAINT fk_staff_branch FOREIGN KEY (branch_id) REFERENCES `pobočka` (id),
  CONSTRAINT fk_staff_supervisor FOREIGN KEY (supervisor_id) REFERENCES staff (id)
) DEFAULT CHARSET=utf8mb4;

ALTER TABLE `pobočka` ADD CONSTRAINT fk_branch_manager FOREIGN KEY (manager_id)
  REFERENCES staff (id) ON DELETE SET NULL;

CREATE TABLE owner (
  id BIGINT AUTO_INCREMENT PRIMARY KEY,
  full_name VARCHAR(100) NOT NULL,
  phone VARCHAR(30),
  country_code CHAR(2),
  FOREIGN KEY (country_code) REFERENCES country (code) ON UPDATE CASCADE
) DEFAULT CHARSET=utf8mb4;

CREATE TABLE species (
  code VARCHAR(10) PRIMARY KEY,
  name VARCHAR(60) NOT NULL
) DEFAULT CHARSET=utf8mb4;

CREATE TABLE breed (
  species_code VARCHAR(10) NOT NULL,
  breed_no SMALLINT NOT NULL,
  name VARCHAR(60) NOT NULL,
  CONSTRAINT pk_breed PRIMARY KEY (species_code, breed_no),
  FOREIGN KEY (species_code) REFERENCES species (code) ON DELETE CASCADE
) DEFAULT CHARSET=utf8mb4;

CREATE TABLE pet (
  id INT AUTO_INCREMENT PRIMARY KEY,
  owner_id BIGINT NOT NULL,
  species_code VARCHAR(10) NOT NULL,
  breed_no SMALLINT,
  mother_id INT,
  father_id INT,
  name VARCHAR(60) NOT NULL,
  born DATE,
  weight_kg DECIMAL(6, 2) CHECK (weight_kg > 0),
  FOREIGN KEY (owner_id) REFERENCES owner (id),
  FOREIGN KEY (mother_id) REFERENCES pet (id),
  FOREIGN KEY (father_id) REFERENCES pet (id),
  FOREIGN KEY (species_code, breed_no) REFERENCES breed (species_code, breed_no),
  CHECK (mother_id IS NULL OR mother_id <> father_id)
) DEFAULT CHARSET=utf8mb4;

CREATE TABLE room (
  branch_id INT NOT NULL,
  room_no SMALLINT NOT NULL,
  label VARCHAR(40),
  PRIMARY KEY (branch_id, room_no),
  FOREIGN KEY (branch_id) REFERENCES `pobočka` (id)
) DEFAULT CHARSET=utf8mb4;

CREATE TABLE appointment (
  id INT AUTO_INCREMENT PRIMARY KEY,
  pet_id INT NOT NULL,
  vet_id INT NOT NULL,
  nurse_id INT,
  branch_id INT,
  room_no SMALLINT,
  starts_at DATETIME NOT NULL,
  status VARCHAR(12) NOT NULL DEFAULT 'planned',
  CONSTRAINT ck_appointment_status CHECK (status IN ('planned', 'done', 'cancelled')),
  FOREIGN KEY (pet_id) REFERENCES pet (id),
  FOREIGN KEY (vet_id) REFERENCES staff (id),
  FOREIGN KEY (nurse_id) REFERENCES staff (id),
  CONSTRAINT fk_appointment_room FOREIGN KEY (branch_id, room_no)
    REFERENCES room (branch_id, room_no) ON DELETE SET NULL
) DEFAULT CHARSET=utf8mb4;

CREATE TABLE diagnosis (
  code VARCHAR(8) PRIMARY KEY,
  description TEXT NOT NULL
) DEFAULT CHARSET=utf8mb4;

CREATE TABLE appointment_diagnosis (
  appointment_id INT NOT NULL,
  diagnosis_code VARCHAR(8) NOT NULL,
  note TEXT,
  PRIMARY KEY (appointment_id, diagnosis_code),
  FOREIGN KEY (appointment_id) REFERENCES appointment (id) ON DELETE CASCADE,
  FOREIGN KEY (diagnosis_code) REFERENCES diagnosis (code)
) DEFAULT CHARSET=utf8mb4;

CREATE TABLE medicine (
  id INT AUTO_INCREMENT PRIMARY KEY,
  name VARCHAR(80) NOT NULL UNIQUE,
  unit_price DECIMAL(8, 2) NOT NULL CHECK (unit_price > 0)
) DEFAULT CHARSET=utf8mb4;

CREATE TABLE prescription (
  appointment_id INT NOT NULL,
  line_no SMALLINT NOT NULL,
  medicine_id INT NOT NULL,
  dose VARCHAR(40) NOT NULL DEFAULT '1x daily',
  CONSTRAINT pk_prescription PRIMARY KEY (appointment_id, line_no),
  FOREIGN KEY (medicine_id) REFERENCES medicine (id),
  CONSTRAINT fk_prescription_appointment FOREIGN KEY (appointment_id)
    REFERENCES appointment (id) ON DELETE CASCADE
) DEFAULT CHARSET=utf8mb4;

CREATE TABLE invoice (
  id INT AUTO_INCREMENT PRIMARY KEY,
  owner_id BIGINT NOT NULL,
  appointment_id INT UNIQUE,
  issued_on DATE NOT NULL DEFAULT (CURRENT_DATE),
  total DECIMAL(10, 2) NOT NULL DEFAULT 0,
  FOREIGN KEY (owner_id) REFERENCES owner (id),
  FOREIGN KEY (appointment_id) REFERENCES appointment (id)
) DEFAULT CHARSET=utf8mb4;

CREATE TABLE invoice_line (
  invoice_id INT NOT NULL,
  line_no SMALLINT NOT NULL,
  description VARCHAR(200) NOT NULL,
  amount DECIMAL(10, 2) NOT NULL,
  PRIMARY KEY (invoice_id, line_no),
  FOREIGN KEY (invoice_id) REFERENCES invoice (id) ON DELETE CASCADE
) DEFAULT CHARSET=utf8mb4;

CREATE TABLE payment (
  id INT AUTO_INCREMENT PRIMARY KEY,
  invoice_id INT NOT NULL,
  paid_at TIMESTAMP NOT NULL DEFAULT CURRENT_TIMESTAMP,
  amount DECIMAL(10, 2) NOT NULL CHECK (amount > 0),
  method VARCHAR(10) NOT NULL CHECK (method IN ('cash', 'card', 'transfer')),
  FOREIGN KEY (invoice_id) REFERENCES invoice (id)
) DEFAULT CHARSET=utf8mb4;

CREATE TABLE `účetní_deník` (
  id INT AUTO_INCREMENT PRIMARY KEY,
  table_name VARCHAR(60) NOT NULL,
  row_id INT NOT NULL,
  changed_at TIMESTAMP NOT NULL DEFAULT CURRENT_TIMESTAMP
) DEFAULT CHARSET=utf8mb4;

CREATE INDEX ix_pet_owner ON pet (owner_id);
CREATE INDEX ix_appointment_start ON appointment (starts_at DESC, vet_id);
CREATE INDEX ix_owner_name ON owner (full_name(20));

CREATE VIEW v_unpaid AS
SELECT i.id, i.total - coalesce(sum(p.amount), 0) AS due
FROM invoice i LEFT JOIN payment p ON p.invoice_id = i.id
GROUP BY i.id, i.total;

CREATE VIEW v_today AS
SELECT a.id, p.name AS pet, s.last_name AS vet
FROM appointment a JOIN pet p ON p.id = a.pet_id JOIN staff s ON s.id = a.vet_id
WHERE cast(a.starts_at AS date) = current_date;

DELIMITER //
CREATE TRIGGER trg_invoice_total AFTER INSERT ON invoice_line FOR EACH ROW
BEGIN
  UPDATE invoice SET total = total + NEW.amount WHERE id = NEW.invoice_id;
END
//
CREATE TRIGGER trg_payment_log AFTER INSERT ON payment FOR EACH ROW
  INSERT INTO `účetní_deník` (table_name, row_id) VALUES ('payment', NEW.id)
//
CREATE PROCEDURE close_appointment(IN p_id INT, IN p_status VARCHAR(12))
BEGIN
  UPDATE appointment SET status = p_status WHERE id = p_id;
END
//
CREATE FUNCTION invoice_due(p_invoice INT) RETURNS DECIMAL(10, 2)
READS SQL DATA
BEGIN
  RETURN (SELECT due FROM v_unpaid WHERE id = p_invoice);
END
//
DELIMITER ;

CREATE ROLE IF NOT EXISTS clinic_reception;
CREATE USER IF NOT EXISTS `recepční`;
GRANT clinic_reception TO `recepční`;
GRANT SELECT, INSERT, UPDATE ON appointment TO clinic_reception;
GRANT SELECT ON v_today TO clinic_reception;
GRANT EXECUTE ON PROCEDURE close_appointment TO clinic_reception;
GRANT SELECT ON invoice TO `recepční`;
